// What the engine runs: the application library and its assets in the data
// folder beside the program, and the program's arguments.
#pragma once

#include "engine/engine_project.h"

#include <string>

struct EngineProject : zq::BasicEngineProject<std::string>
{
    // Paths stay relative: the engine resolves them against the program's folder.
    static EngineProject forFolder(const std::string &folder);
};
