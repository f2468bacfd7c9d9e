#include "run_host.h"

#include <objbase.h>

#include "command_line.h"
#include "console.h"
#include "engine_project.h"
#include "engine_window.h"
#include "executable_folder.h"

int runHost(HINSTANCE instance, HINSTANCE previousInstance, wchar_t *commandLine, int showMode)
{
    // The window shows itself with the engine's first frame, and the arguments
    // come from the process command line, so these stay unused.
    (void)instance;
    (void)previousInstance;
    (void)commandLine;
    (void)showMode;

    // Output goes to the console the host was started from, or, under a
    // debugger without one, to a console of its own.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
        openConsole();
    }

    // Plugins may use COM on this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project(projectFolderBesideExecutable());
    project.arguments = collectArguments();

    int exitCode = 0;
    {
        EngineWindow window(project);
        if (!window.createWindow(
                L"zenqua", Win32Window::Point(10, 10), Win32Window::Size(1280, 720))) {
            exitCode = 1;
        } else {
            window.setQuitOnDestroy(true);
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) != 0) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            CoUninitialize();
        }
    }
    return exitCode;
}
