#include "run_host.h"

#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>

#include "arguments.h"
#include "engine_project.h"
#include "engine_window.h"
#include "program_icon.h"
#include "startup_probe.h"
#include "version_entries.h"

namespace {

bool displayAvailable()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace

int runHost(int argc, char **argv)
{
    if (!displayAvailable()) {
        std::fputs(
            "zenqua: no display available (set DISPLAY or WAYLAND_DISPLAY, or run under Xvfb).\n",
            stderr);
        return 1;
    }
    // The version entries name the application and the folder of its
    // preference store.
    QCoreApplication::setApplicationName(QStringLiteral(ZQ_PRODUCT_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZQ_PRODUCT_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral(ZQ_COMPANY_NAME));
    QApplication::setDesktopFileName(QStringLiteral(ZQ_PRODUCT_NAME));
    QApplication application(argc, argv);
    // The window decides when the loop ends, not the last closed window.
    QApplication::setQuitOnLastWindowClosed(false);
    zq::installStartupProbe(QStringLiteral("zq_engine_view"));

    EngineProject project = EngineProject::forFolder("data");
    project.arguments = collectArguments(argc, argv);

    int exitCode = 1;
    {
        EngineWindow window(project);
        // The window shows the icon the desktop entry names. Looking it up in
        // the icon theme and drawing it took a twentieth of the start, so it
        // comes once the first frame is on screen.
        window.afterFirstFrame(
            [] { QApplication::setWindowIcon(programIcon(QStringLiteral(ZQ_PRODUCT_NAME))); });
        if (window.createWindow(
                QStringLiteral(ZQ_PRODUCT_NAME), QPoint(10, 10), QSize(1280, 720))) {
            window.setQuitOnDestroy(true);
            application.exec();
            exitCode = 0;
        }
    }
    // The gone window's routes complete through the event queue; they run
    // before the program ends, so no awaiting step is left parked.
    QCoreApplication::sendPostedEvents();
    return exitCode;
}
