#include "engine_project.h"

namespace {

// The folder name of the assets inside the project, as the engine's packaging
// lays them out.
constexpr wchar_t kAssetsFolderName[] = L"assets";

} // namespace

EngineProject::EngineProject(const std::wstring &project_folder)
    : assets_path(project_folder + L"\\" + kAssetsFolderName)
    , icu_data_path(project_folder + L"\\icudtl.dat")
    , app_library_path(project_folder + L"\\app.so")
{ }
