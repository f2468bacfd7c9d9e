// A shell of a phone's size, shown and active, as the tests that drive its
// screens with the keyboard need it.
#pragma once

#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace zq::test {

// Makes `shell` a new shell with `home` at the root of its stack and `pushed`
// (when given) over it, shows it and makes it the active window. False when
// the window never showed.
[[nodiscard]] inline bool showShell(AppShell *&shell, Screen *home, Screen *pushed = nullptr)
{
    shell = new AppShell;
    shell->resize(480, 800);
    shell->setHome(home);
    if (pushed)
        shell->navigator()->push(pushed);
    shell->show();
    if (!QTest::qWaitForWindowExposed(shell))
        return false;
    QApplication::setActiveWindow(shell);
    return true;
}

inline void closeShell(AppShell *shell)
{
    delete shell;
    // The gone shell's routes complete through the event queue; they run
    // now, so no waiting step is left parked when the test ends.
    QCoreApplication::sendPostedEvents();
}

} // namespace zq::test
