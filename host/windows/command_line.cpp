#include "command_line.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>

std::vector<std::string> collectArguments()
{
    int count = 0;
    wchar_t **split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (split == nullptr) {
        return {};
    }
    std::vector<std::string> arguments;
    // The first element is the program name, which the application never sees.
    for (int i = 1; i < count; ++i) {
        arguments.push_back(toUtf8(split[i]));
    }
    LocalFree(split);
    return arguments;
}

std::string toUtf8(const wchar_t *text)
{
    if (text == nullptr) {
        return {};
    }
    // Strict conversion: invalid input fails instead of turning into
    // replacement characters, and then counts as empty.
    const int size = WideCharToMultiByte(
        CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    const int length = size - 1;
    if (size == 0 || length == 0) {
        return {};
    }
    std::string converted(static_cast<size_t>(length), '\0');
    const int written = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text,
        static_cast<int>(std::wcslen(text)), converted.data(), length, nullptr, nullptr);
    if (written == 0) {
        return {};
    }
    return converted;
}
