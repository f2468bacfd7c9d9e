#include "engine_project.h"

namespace {

// The folder name of the assets inside the project, as the engine's packaging
// lays them out.
constexpr wchar_t kAssetsFolderName[] = L"assets";

} // namespace

EngineProject::EngineProject(const std::wstring &projectFolder)
{
    assetsPath = projectFolder + L"\\" + kAssetsFolderName;
    icuDataPath = projectFolder + L"\\icudtl.dat";
    appLibraryPath = projectFolder + L"\\app.so";
}
