// The JSON reading rules on any value, and on every key of any object.
#include <cstdlib>

#include "fuzz_input.h"

using zq::json::Json;

namespace {

// The integer rule runs with two different fallbacks, and the two list rules must return an array
// for whatever value they get.
void readValue(const Json &value)
{
    zq::fuzz::keep(zq::json::textForm(value));
    zq::fuzz::keep(zq::json::intFromTextForm(value, 0));
    zq::fuzz::keep(zq::json::intFromTextForm(value, 1));
    zq::fuzz::keep(zq::json::integer64(value));
    // Both never fail and always give a list.
    if (!zq::json::maybeDeserialize(value).is_array())
        std::abort();
    if (!zq::json::listOrObjectValues(value).is_array())
        std::abort();
}

void readKey(const Json &object, std::string_view key)
{
    zq::fuzz::keep(zq::json::find(object, key));
    zq::fuzz::keep(zq::json::intFromTextForm(object, key, -1));
    zq::fuzz::keep(zq::json::equalsInteger(object, key, 1));
    zq::fuzz::keep(zq::json::integerOr(object, key, -1));
    if (!zq::json::maybeDeserialize(object, key).is_array())
        std::abort();
    if (!zq::json::listOrObjectValues(object, key).is_array())
        std::abort();
    // This rule may refuse a value by throwing ReadError, but what it does return must be an
    // array.
    try {
        if (!zq::json::strictList(object, key).is_array())
            std::abort();
    } catch (const zq::json::ReadError &) { }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = zq::fuzz::bytesOf(data, size);
    try {
        if (!zq::json::decodeObject(zq::fuzz::textOf(bytes)).is_object())
            std::abort();
    } catch (const zq::json::ReadError &) { }

    // Bytes that are not JSON become a JSON string here, so the readers below still run on them.
    const Json value = zq::fuzz::valueOf(bytes);
    readValue(value);
    // Reads the unpacked form too, so a list hidden inside a string is exercised as a list.
    readValue(zq::json::maybeDeserialize(value));
    if (value.is_object()) {
        // Goes one level down: for {"a":{"b":1}} the key "a" is looked up and {"b":1} is read as a
        // value, but "b" is not looked up.
        for (const auto &[key, item] : value.items()) {
            readKey(value, key);
            readValue(item);
        }
    }
    if (value.is_array()) {
        for (const Json &item : value)
            readValue(item);
    }
    return 0;
}
