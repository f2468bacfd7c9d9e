// A console of the host's own, for runs under a debugger.
#ifndef ZQ_HOST_WINDOWS_CONSOLE_H
#define ZQ_HOST_WINDOWS_CONSOLE_H

// Opens a console for the process and puts the standard output and error
// streams on it, the engine library's own streams included. Does nothing when
// Windows gives the process no console.
void OpenConsole();

#endif
