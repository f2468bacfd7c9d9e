/*
 * Builds the project's three paths by appending fixed names to the given folder.
 */
#include "engine_project.h"

EngineProject EngineProject::forFolder(const std::string &folder)
{
    EngineProject project;
    project.assetsPath = folder + "/assets";
    project.icuDataPath = folder + "/icudtl.dat";
    project.appLibraryPath = folder + "/app.so";
    return project;
}
