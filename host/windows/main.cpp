#include <windows.h>

#include "run_host.h"

// The wide-character graphical entry point of the run-time library.
int APIENTRY wWinMain(
    HINSTANCE instance, HINSTANCE previousInstance, wchar_t *commandLine, int showMode)
{
    return runHost(instance, previousInstance, commandLine, showMode);
}
