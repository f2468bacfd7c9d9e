#include "engine_project.h"

namespace {

// The folder name of the assets inside the project, as the engine's packaging
// lays them out.
constexpr wchar_t kAssetsFolderName[] = L"assets";

} // namespace

EngineProject::EngineProject(const std::wstring &project_folder)
{
    assetsPath = project_folder + L"\\" + kAssetsFolderName;
    icuDataPath = project_folder + L"\\icudtl.dat";
    appLibraryPath = project_folder + L"\\app.so";
}
