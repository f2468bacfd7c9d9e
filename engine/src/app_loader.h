#pragma once

#include <string>

namespace zq::engine {

using EntryRoutine = int (*)();

struct LoadedApp
{
    void *handle = nullptr;
    EntryRoutine entry = nullptr;
    std::string error; // one line, set when loading failed
};

// Loads the application library and finds its entry routine ("main" when the
// name is empty). The routine must live in that library itself, not in one it
// depends on or in the host. The library stays loaded for the life of the
// process: objects it created may outlive the view that ran it.
LoadedApp loadApplication(const std::string &libraryPath, const std::string &entryPoint);

} // namespace zq::engine
