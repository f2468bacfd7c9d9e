// A console of the host's own, for runs under a debugger.
#pragma once

// Opens a console for the process and puts the standard output and error
// streams on it, the engine library's own streams included. Does nothing when
// Windows gives the process no console.
void openConsole();
