// The kinds of value that a field of a request may hold, and the test of
// each, so that every route reads its fields by the same rules.
#pragma once

#include <nlohmann/json.hpp>

namespace zq::demo {

using Json = nlohmann::ordered_json;

enum class Kind {
    Integer,
    Text,
    Number
};

bool hasKind(const Json &value, Kind kind);

} // namespace zq::demo
