#pragma once

#include <string>

namespace zq::engine {

// The folder of the running executable (not the working directory).
std::string executableDirectory();

// An absolute path stays as it is; a relative one is taken relative to
// `baseDirectory`. Relative paths must never follow the working directory: a
// library planted there would otherwise be loaded.
std::string resolveAgainst(const std::string &path, const std::string &baseDirectory);

} // namespace zq::engine
