/*
 * Turns the C argument array into strings, checking each argument byte by byte as UTF-8 before
 * copying it. An argument that fails the check becomes an empty string instead of being dropped,
 * so the ones after it keep their positions.
 */
#include "arguments.h"

#include <cstdint>
#include <cstring>

namespace {

bool isValidUtf8(const unsigned char *s, size_t n)
{
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        uint32_t code;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // Tested before the continuation bytes are read, so a sequence cut off at the end of the
        // text never reads past n.
        if (i + length > n)
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 decode to 0 with length 2; 0 is below the two-byte minimum 0x80, so this
        // overlong form is rejected.
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

std::string toUtf8(const char *text)
{
    if (!text)
        return {};
    const size_t length = std::strlen(text);
    if (length == 0 || !isValidUtf8(reinterpret_cast<const unsigned char *>(text), length))
        return {};
    return std::string(text, length);
}

std::vector<std::string> collectArguments(int argc, char **argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc && argv; ++i)
        arguments.push_back(toUtf8(argv[i]));
    return arguments;
}
