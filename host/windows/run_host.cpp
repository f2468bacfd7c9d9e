#include "run_host.h"

#include <objbase.h>

#include "command_line.h"
#include "console.h"
#include "engine_project.h"
#include "engine_window.h"
#include "executable_folder.h"

int RunHost(HINSTANCE instance, HINSTANCE previous_instance, wchar_t *command_line, int show_mode)
{
    // The window shows itself with the engine's first frame, and the arguments
    // come from the process command line, so these stay unused.
    (void)instance;
    (void)previous_instance;
    (void)command_line;
    (void)show_mode;

    // Output goes to the console the host was started from, or, under a
    // debugger without one, to a console of its own.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
        OpenConsole();
    }

    // Plugins may use COM on this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project(ProjectFolderBesideExecutable());
    project.arguments = CollectArguments();

    int exit_code = 0;
    {
        EngineWindow window(project);
        if (!window.Create(L"zenqua", Win32Window::Point(10, 10), Win32Window::Size(1280, 720))) {
            exit_code = 1;
        } else {
            window.SetQuitOnDestroy(true);
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) != 0) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            CoUninitialize();
        }
    }
    return exit_code;
}
