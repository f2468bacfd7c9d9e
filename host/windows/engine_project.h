// What the engine runs: the application's assets, its ICU data and its
// library, the entry routine and the arguments the application gets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct EngineProject
{
    // The project of the given folder: "<folder>\assets", "<folder>\icudtl.dat"
    // and "<folder>\app.so", the default entry routine, no arguments yet.
    explicit EngineProject(const std::wstring &project_folder);

    std::wstring assets_path;
    std::wstring icu_data_path;
    std::wstring app_library_path;
    // Empty: the engine runs the application's "main".
    std::string entry_point;
    // UTF-8 texts for the application; the host moves the command line in.
    std::vector<std::string> arguments;
    // Engine options; 0 keeps the engine's defaults.
    int32_t option_a = 0;
    int32_t option_b = 0;
};
