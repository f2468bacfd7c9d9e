/*
 * Hands out the attached navigator through a QPointer, so both getters give null once it has been
 * destroyed.
 */
#include "toolkit/ui/navigator_key.h"

#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

namespace zq {

Navigator *NavigatorKey::navigator() const
{
    return m_navigator.data();
}

void NavigatorKey::attach(Navigator *navigator)
{
    m_navigator = navigator;
}

QWidget *NavigatorKey::currentContext() const
{
    return m_navigator ? m_navigator->current() : nullptr;
}

} // namespace zq
