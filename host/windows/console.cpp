/*
 * Allocates a console, reopens the C output streams on it and then brings the C++ and engine
 * streams into line with them.
 */
#include "console.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

#include "engine/engine_api.h"

void openConsole()
{
    if (!AllocConsole()) {
        return;
    }
    FILE *reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stdout) != 0) {
        _dup2(_fileno(stdout), 1);
    }
    if (freopen_s(&reopened, "CONOUT$", "w", stderr) != 0) {
        _dup2(_fileno(stdout), 2);
    }
    // std::cout and std::cerr follow the reopened C streams again.
    std::ios::sync_with_stdio(true);
    ZqResyncOutputStreams();
}
