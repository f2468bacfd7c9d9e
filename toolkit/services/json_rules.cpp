#include "toolkit/services/json_rules.h"

#include <QtCore/QRegularExpression>

#include <cstdint>
#include <limits>
#include <string>

namespace zq::json {
namespace {

Json emptyList()
{
    return Json::array();
}

Json listOfOne(const Json &item)
{
    Json list = Json::array();
    list.push_back(item);
    return list;
}

const Json &valueOrNull(const Json *value)
{
    static const Json absent;
    return value ? *value : absent;
}

} // namespace

bool nestsTooDeeply(std::string_view text)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

const Json *find(const Json &object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json *present(const Json &object, std::string_view key)
{
    const Json *value = zq::json::find(object, key);
    return value && !value->is_null() ? value : nullptr;
}

QString textForm(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string &>());
    // An integer's decimal form, written without the encoder.
    if (value.is_number_unsigned())
        return QString::number(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return QString::number(value.get<std::int64_t>());
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<qint64> integerFromTextForm(const Json &value)
{
    // Only an integer's text form and a text can read as a decimal integer: a
    // real's always has a point or an exponent, and the other values' are
    // words or brackets. An integer is taken without writing it out.
    if (value.is_number_integer())
        return integer64(value);
    if (!value.is_string())
        return std::nullopt;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = textForm(value).trimmed();
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

qint64 intFromTextForm(const Json &value, qint64 fallback)
{
    return integerFromTextForm(value).value_or(fallback);
}

qint64 intFromTextForm(const Json &object, std::string_view key, qint64 fallback)
{
    const Json *value = find(object, key);
    return value ? intFromTextForm(*value, fallback) : fallback;
}

bool equalsInteger(const Json &object, std::string_view key, qint64 expected)
{
    const Json *value = find(object, key);
    if (!value || !value->is_number_integer())
        return false;
    if (value->is_number_unsigned()) {
        return expected >= 0 && value->get<std::uint64_t>() == static_cast<std::uint64_t>(expected);
    }
    return value->get<std::int64_t>() == expected;
}

std::optional<qint64> integer64(const Json &value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    return std::nullopt;
}

qint64 integerOr(const Json &object, std::string_view key, qint64 fallback)
{
    const Json *value = find(object, key);
    return value ? integer64(*value).value_or(fallback) : fallback;
}

Json maybeDeserialize(const Json &value)
{
    if (value.is_string() && !value.get_ref<const std::string &>().empty()) {
        const std::string &text = value.get_ref<const std::string &>();
        if (nestsTooDeeply(text))
            return emptyList();
        const Json decoded = Json::parse(text, nullptr, false);
        if (decoded.is_discarded())
            return emptyList();
        return decoded.is_array() ? decoded : listOfOne(decoded);
    }
    if (value.is_array())
        return value;
    if (value.is_object())
        return listOfOne(value);
    return emptyList();
}

Json maybeDeserialize(const Json &object, std::string_view key)
{
    return maybeDeserialize(valueOrNull(find(object, key)));
}

Json listOrObjectValues(const Json &value)
{
    if (value.is_array())
        return value;
    Json list = Json::array();
    if (value.is_object()) {
        for (const auto &item : value)
            list.push_back(item);
    }
    return list;
}

Json listOrObjectValues(const Json &object, std::string_view key)
{
    return listOrObjectValues(valueOrNull(find(object, key)));
}

Json strictList(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return emptyList();
    if (!value->is_array()) {
        throw ReadError("\"" + std::string(key) + "\" is not a list");
    }
    return *value;
}

Json decodeObject(const QString &text)
{
    const std::string utf8 = text.toStdString();
    if (nestsTooDeeply(utf8)) {
        throw ReadError("the reply nests lists and objects deeper than "
            + std::to_string(kMaxNesting) + " levels");
    }
    Json decoded;
    try {
        decoded = Json::parse(utf8);
    } catch (const Json::out_of_range &) {
        // A number too large for a double (1e400).
        throw ReadError("the reply holds a number too large to read");
    } catch (const Json::exception &) {
        // The decoder's own text names its internals, not the reply.
        throw ReadError("the reply is not JSON");
    }
    if (!decoded.is_object())
        throw ReadError("the reply is not a JSON object");
    return decoded;
}

} // namespace zq::json
