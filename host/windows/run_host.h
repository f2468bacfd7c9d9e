// The host program's run: console, COM, the engine project with the command
// line's arguments, the window and the message loop.
#pragma once

#include <windows.h>

// The exit code: 0 after the window was closed, 1 when the window or the
// engine's view could not be created.
int runHost(HINSTANCE instance, HINSTANCE previousInstance, wchar_t *commandLine, int showMode);
