/*
 * Wraps a decoded JSON object and reads its fields by type. The constructor refuses anything but
 * an object, so the accessors can look up keys without checking again. The public accessors of the
 * header go through optionalText(), textField() or integerField(), while successIs() alone answers
 * false where those would throw.
 */
#include "app/services/api_reply.h"

#include <string>
#include <utility>

namespace zq::app {

using zq::json::Json;
using zq::json::ReadError;

ApiReply ApiReply::decode(const QString &text)
{
    return ApiReply(zq::json::decodeObject(text));
}

ApiReply::ApiReply(Json object)
    : m_object(std::move(object))
{
    if (!m_object.is_object())
        throw ReadError("the reply is not a JSON object");
}

std::optional<QString> ApiReply::outcomeCode() const
{
    // An empty text still counts as present and wins over `success_code`; an `action` of a wrong
    // type throws before `success_code` is looked at.
    if (auto code = action())
        return code;
    return successCode();
}

bool ApiReply::successIs(bool expected) const
{
    const Json *value = zq::json::find(m_object, "success");
    // When `success` is absent or no boolean, successIs(true) and successIs(false) are both false,
    // so one is not the opposite of the other.
    return value && value->is_boolean() && value->get<bool>() == expected;
}

std::optional<QString> ApiReply::textField(std::string_view key) const
{
    const Json *value = zq::json::find(m_object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string()) {
        throw ReadError("reply field \"" + std::string(key) + "\" is not a text");
    }
    return QString::fromStdString(value->get<std::string>());
}

std::optional<QString> ApiReply::optionalText(std::string_view key) const
{
    const Json *value = zq::json::find(m_object, key);
    if (value && value->is_null())
        return std::nullopt;
    return textField(key);
}

std::optional<qint64> ApiReply::integerField(std::string_view key) const
{
    const Json *value = zq::json::find(m_object, key);
    if (!value)
        return std::nullopt;
    if (const auto number = zq::json::integer64(*value))
        return number;
    throw ReadError("reply field \"" + std::string(key) + "\" is not an integer of 64 bits");
}

} // namespace zq::app
