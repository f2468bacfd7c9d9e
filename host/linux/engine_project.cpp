#include "engine_project.h"

EngineProject EngineProject::forFolder(const std::string &folder)
{
    EngineProject project;
    project.assetsPath = folder + "/assets";
    project.icuDataPath = folder + "/icudtl.dat";
    project.appLibraryPath = folder + "/app.so";
    return project;
}

ZqEngineProject toEngineProject(
    const EngineProject &project, std::vector<const char *> &argumentPointers)
{
    argumentPointers.clear();
    for (const std::string &argument : project.arguments)
        argumentPointers.push_back(argument.c_str());
    ZqEngineProject result{};
    result.assets_path = project.assetsPath.c_str();
    result.icu_data_path = project.icuDataPath.c_str();
    result.app_library_path = project.appLibraryPath.c_str();
    result.entry_point = project.entryPoint.c_str();
    result.argument_count = static_cast<int>(argumentPointers.size());
    result.arguments = argumentPointers.empty() ? nullptr : argumentPointers.data();
    result.option_a = project.optionA;
    result.option_b = project.optionB;
    return result;
}
