// What the engine runs: the application's assets, its ICU data and its
// library, the entry routine and the arguments the application gets.
#pragma once

#include "engine/engine_project.h"

#include <string>

struct EngineProject : zq::BasicEngineProject<std::wstring>
{
    // The project of the given folder: "<folder>\assets", "<folder>\icudtl.dat"
    // and "<folder>\app.so", the default entry routine, no arguments yet.
    explicit EngineProject(const std::wstring &projectFolder);
};
