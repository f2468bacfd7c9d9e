#include <windows.h>

#include "run_host.h"

// The wide-character graphical entry point of the run-time library.
int APIENTRY wWinMain(
    HINSTANCE instance, HINSTANCE previous_instance, wchar_t *command_line, int show_mode)
{
    return RunHost(instance, previous_instance, command_line, show_mode);
}
