// The named rules by which values of the server's JSON are read. Pages read
// the server's values only through these.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zq::json {

using Json = nlohmann::ordered_json;

// A value of the server's JSON did not have the form its reader requires.
class ReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How deep lists and objects may nest in JSON read from outside. Copying,
// comparing and writing out a value descend it by recursion, so a deeper one
// would run the stack out; every text decoded by the rules below is held to
// this depth, and one that nests deeper counts as text that is not JSON.
inline constexpr int kMaxNesting = 256;

// Whether lists and objects in the JSON text nest deeper than kMaxNesting
// (brackets inside texts do not count).
bool nestsTooDeeply(std::string_view text);

// The value of `key` in `object`; null when `object` is not an object or has
// no such key. Lets the rules below tell "absent" from a present null.
const Json *find(const Json &object, std::string_view key);

// The value of `key`, or null when it is absent or null: sites written in PHP
// send null for a value they have not got.
const Json *present(const Json &object, std::string_view key);

// The text form of a value: a text as it is; an integer in decimal; a real in
// its shortest exact decimal form, a whole one with ".0"; true, false and
// null as those words; lists and objects as compact JSON.
QString textForm(const Json &value);

// The value's text form read as a decimal integer (blanks around it and a
// leading sign allowed); `fallback` when that is not a decimal integer of
// 64 bits. So 7 and "7" read as 7, while 7.0, "7.5", true and null do not.
qint64 intFromTextForm(const Json &value, qint64 fallback);
qint64 intFromTextForm(const Json &object, std::string_view key, qint64 fallback);
// The same reading, with none where the text form is no decimal integer.
std::optional<qint64> integerFromTextForm(const Json &value);

// True only when the value is a JSON integer equal to `expected`: the text
// "1" and the real 1.0 do not equal 1. An absent key equals nothing.
bool equalsInteger(const Json &object, std::string_view key, qint64 expected);

// A value held as a JSON integer; `fallback` when the key is absent or holds
// anything else.
qint64 integerOr(const Json &object, std::string_view key, qint64 fallback);

// A value held as a JSON integer that fits in 64 signed bits; none for any
// other value (a real, a text, an integer beyond 64 bits).
std::optional<qint64> integer64(const Json &value);

// A list that may arrive serialised as JSON text. A non-empty text is
// decoded: a list is taken as it is, any other value becomes a list of that
// one item, and text that is not JSON gives an empty list. A list is taken as
// it is, an object becomes a list of that one item, and anything else (absent,
// empty text, a number, a boolean) gives an empty list. Never fails.
Json maybeDeserialize(const Json &value);
Json maybeDeserialize(const Json &object, std::string_view key);

// A list as it is, or the values of an object in their order; anything else
// (absent included) gives an empty list.
Json listOrObjectValues(const Json &value);
Json listOrObjectValues(const Json &object, std::string_view key);

// A list that must be a list: absent gives an empty list, a list is taken as
// it is, and any other value throws ReadError.
Json strictList(const Json &object, std::string_view key);

// A reply body that must be a JSON object; throws ReadError otherwise, with
// one short plain sentence of what is wrong ("the reply is not JSON", a number
// too large for a double, a body that nests too deeply, not an object).
Json decodeObject(const QString &text);

} // namespace zq::json
