// What the engine runs, as a host describes it and the engine keeps it: one
// field list for both hosts and the engine, over the platform's path text.
#pragma once

#include "engine/engine_api.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zq {

template <typename PathString>
struct BasicEngineProject
{
    PathString assetsPath;
    PathString icuDataPath;
    PathString appLibraryPath;
    // UTF-8; empty runs the application's "main".
    std::string entryPoint;
    // UTF-8 texts for the application.
    std::vector<std::string> arguments;
    // Reserved for the engine; 0 keeps its defaults.
    int32_t reservedOption1 = 0;
    int32_t reservedOption2 = 0;

    // The project in the engine's terms; valid while this project and
    // `argumentPointers` live.
    ZqEngineProject view(std::vector<const char *> &argumentPointers) const
    {
        argumentPointers.clear();
        for (const std::string &argument : arguments)
            argumentPointers.push_back(argument.c_str());
        ZqEngineProject result{};
        result.assets_path = assetsPath.c_str();
        result.icu_data_path = icuDataPath.c_str();
        result.app_library_path = appLibraryPath.c_str();
        result.entry_point = entryPoint.c_str();
        result.argument_count = static_cast<int>(argumentPointers.size());
        result.arguments = argumentPointers.empty() ? nullptr : argumentPointers.data();
        result.reserved_option_1 = reservedOption1;
        result.reserved_option_2 = reservedOption2;
        return result;
    }
};

} // namespace zq
