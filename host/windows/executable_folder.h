// The folder the running executable lies in.
#pragma once

#include <string>

// The executable's folder without a trailing backslash; empty when Windows
// cannot name the executable.
std::wstring executableFolder();

// The project folder "data" beside the executable. The host hands the engine
// absolute paths so that nothing is ever looked up in the working directory,
// where anybody could have planted an application library. Falls back to the
// relative name, which the engine itself resolves against the executable.
std::wstring projectFolderBesideExecutable();
