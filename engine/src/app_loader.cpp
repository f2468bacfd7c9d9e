/*
 * Opens the application's shared library through the dynamic linker and returns its handle and
 * entry routine, or an error text with both pointers null. The routine is only looked up here; the
 * caller runs it.
 */
#include "app_loader.h"

#include <dlfcn.h>

#include <filesystem>

namespace zq::engine {

LoadedApp loadApplication(const std::string &libraryPath, const std::string &entryPoint)
{
    LoadedApp result;
    const std::string name = entryPoint.empty() ? std::string("main") : entryPoint;
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code error;
    if (libraryPath.empty() || !std::filesystem::is_regular_file(libraryPath, error)) {
        result.error = "application library not found: " + libraryPath;
        return result;
    }
    // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a run.
    void *handle = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = dlerror();
        result.error = "cannot load application library " + libraryPath + ": " + (why ? why : "");
        return result;
    }
    void *symbol = dlsym(handle, name.c_str());
    // dlsym also searches the library's dependencies; the entry routine has to
    // be the library's own.
    Dl_info info{};
    bool own = false;
    if (symbol && dladdr(symbol, &info) && info.dli_fname) {
        std::error_code e1, e2;
        // Compares the files themselves, not the path texts, so a symbolic link to the library
        // still matches.
        own = std::filesystem::equivalent(info.dli_fname, libraryPath, e1) && !e1;
    }
    if (!symbol || !own) {
        result.error
            = "application library " + libraryPath + " has no entry routine '" + name + "'";
        dlclose(handle);
        return result;
    }
    result.handle = handle;
    result.entry = reinterpret_cast<EntryRoutine>(symbol);
    return result;
}

} // namespace zq::engine
