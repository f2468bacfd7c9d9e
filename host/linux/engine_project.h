// What the engine runs: the application library and its assets in the data
// folder beside the program, and the program's arguments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_api.h"

struct EngineProject
{
    std::string assetsPath;
    std::string icuDataPath;
    std::string appLibraryPath;
    std::string entryPoint; // empty: the application's main
    std::vector<std::string> arguments;
    int32_t optionA = 0;
    int32_t optionB = 0;

    // Paths stay relative: the engine resolves them against the program's folder.
    static EngineProject forFolder(const std::string &folder);
};

// A view of the project in the engine's terms; valid while `project` and
// `argumentPointers` live.
ZqEngineProject toEngineProject(
    const EngineProject &project, std::vector<const char *> &argumentPointers);
