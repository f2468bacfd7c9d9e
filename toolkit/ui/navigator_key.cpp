#include "toolkit/ui/navigator_key.h"

#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

namespace zq {

QWidget *NavigatorKey::currentContext() const
{
    return m_navigator ? m_navigator->current() : nullptr;
}

} // namespace zq
