/*
 * Asks Windows for the full path of the running executable, cuts off the file name and derives the
 * data folder from what remains.
 */
#include "executable_folder.h"

#include <windows.h>

std::wstring executableFolder()
{
    // Paths may be longer than MAX_PATH; grow the buffer until the name fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length
            = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        // A name that was cut off returns the full buffer size, so only a smaller length is
        // complete.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        // Doubling from 260 gives 520, 1040 and so on up to 33280, the first size past this bound.
        if (path.size() >= 32768) {
            return {};
        }
        path.resize(path.size() * 2);
    }
    const std::wstring::size_type separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos) {
        return {};
    }
    path.resize(separator);
    return path;
}

std::wstring projectFolderBesideExecutable()
{
    const std::wstring folder = executableFolder();
    return folder.empty() ? std::wstring(L"data") : folder + L"\\data";
}
