#pragma once

#include <QPointer>

class QWidget;

namespace zq {

class Navigator;

// A process-wide handle of the main window's navigator, for code that has no
// screen of its own. The application declares one; the shell attaches it.
class NavigatorKey
{
public:
    Navigator *navigator() const;
    // The top entry of the stack; null before the shell has been built.
    QWidget *currentContext() const;

    void attach(Navigator *navigator);

private:
    QPointer<Navigator> m_navigator;
};

} // namespace zq
