/*
 * Appends lines to a record file named by an environment variable, with RecordF formatting its
 * text first and handing the finished line to Record.
 */
#include "fake_log.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "fake_protocol.h"

namespace zq_test {

void Record(const std::string &line)
{
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetEnvironmentVariableW(kLogVariable, path, MAX_PATH * 4);
    // No name or one too long for the buffer: recording is off and the caller notices nothing.
    if (length == 0 || length >= MAX_PATH * 4) {
        return;
    }
    // Opened per line, so every double of the process can append in turn and
    // the driver may read the record while the host still runs.
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

void RecordF(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vector<char> buffer(512);
    const int needed = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    // `needed` excludes the terminator, so 512 characters do not fit in 512 bytes and the buffer
    // grows to 513. The argument list is restarted because the first pass used it up.
    if (needed >= static_cast<int>(buffer.size())) {
        buffer.resize(static_cast<size_t>(needed) + 1);
        va_start(arguments, format);
        std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
        va_end(arguments);
    }
    Record(buffer.data());
}

// Lower-case hex without a prefix; the driver compares this text, so both sides must use this
// function.
std::string HexPointer(const void *pointer)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%llx",
        static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pointer)));
    return text;
}

} // namespace zq_test
