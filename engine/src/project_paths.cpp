/*
 * Finds the running executable's folder and resolves paths as text, folding "." and ".." without
 * asking the file system.
 */
#include "project_paths.h"

#include <filesystem>
#include <system_error>

namespace zq::engine {

std::string executableDirectory()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return exe.parent_path().string();
}

std::string resolveAgainst(const std::string &path, const std::string &baseDirectory)
{
    // An empty path stays empty instead of becoming the base directory itself.
    if (path.empty())
        return {};
    const std::filesystem::path p(path);
    if (p.is_absolute())
        return p.lexically_normal().string();
    return (std::filesystem::path(baseDirectory) / p).lexically_normal().string();
}

} // namespace zq::engine
