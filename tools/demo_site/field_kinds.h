// The kinds of value that a field of a request may hold, and the test of
// each, so that every route reads its fields by the same rules. A field of
// another kind than its route takes makes the whole request a bad one.
#pragma once

#include <span>

#include <nlohmann/json.hpp>

namespace zq::demo {

using Json = nlohmann::ordered_json;

enum class Kind {
    // A JSON integer of 64 bits.
    Integer,
    Text,
    // A number, or a text that reads as one.
    Number,
    // A JSON integer, or a text that holds a decimal integer: a value that
    // the program sends back as the site delivered it, and a site may
    // deliver it either way.
    IntegerOrText,
    // A number, a text that reads as one, or null for "none".
    NumberOrNull
};

bool hasKind(const Json &value, Kind kind);

struct Field
{
    const char *name;
    Kind kind;
};

// The first of `fields` that `body` holds with a value of another kind; null
// when every field it holds fits.
const Field *misfit(const Json &body, std::span<const Field> fields);

} // namespace zq::demo
