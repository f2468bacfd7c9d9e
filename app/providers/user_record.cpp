/*
 * Turns the JSON of a sign-in reply into typed records. decode() parses the text and hands the
 * object to LoginReply::read(), which settles success first and reads the tokens and the user only
 * after it. The optional fields go through two helpers that keep a missing value (none) apart from
 * one of the wrong type (ReadError naming the key).
 */
#include "app/providers/user_record.h"

#include <string>
#include <string_view>

namespace zq::app {

using zq::json::Json;
using zq::json::present;
using zq::json::ReadError;

namespace {

std::optional<QString> optionalText(const Json &object, std::string_view key)
{
    const Json *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw ReadError("\"" + std::string(key) + "\" is not a text");
    return QString::fromStdString(value->get_ref<const std::string &>());
}

std::optional<qint64> optionalInteger(const Json &object, std::string_view key)
{
    const Json *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (const auto number = zq::json::integer64(*value))
        return number;
    // A value that is there but unusable throws, so that it cannot pass for an absent one.
    throw ReadError("\"" + std::string(key) + "\" is not an integer of 64 bits");
}

} // namespace

UserRecord UserRecord::read(const Json &object)
{
    if (!object.is_object())
        throw ReadError("the user is not a JSON object");
    UserRecord user;
    // No field is required here: an empty object gives a record with nothing set.
    user.id = optionalInteger(object, "ID");
    user.email = optionalText(object, "email");
    user.userEmail = optionalText(object, "user_email");
    user.firstName = optionalText(object, "first_name");
    user.lastName = optionalText(object, "last_name");
    user.displayName = optionalText(object, "display_name");
    return user;
}

LoginReply LoginReply::read(const Json &object)
{
    if (!object.is_object())
        throw ReadError("the sign-in reply is not a JSON object");
    LoginReply reply;
    const Json *success = zq::json::find(object, "success");
    // Only the JSON value true counts; 1 or "true" reads as a refusal. The type is tested first
    // because get<bool>() throws on any other type.
    reply.success = success && success->is_boolean() && success->get<bool>();
    if (const Json *message = present(object, "message"))
        reply.message = zq::json::textForm(*message);
    // A refusal still carries its message, but its tokens and user are not looked at, so malformed
    // ones cannot turn it into a ReadError.
    if (!reply.success)
        return reply;

    const auto access = optionalText(object, "access_token");
    if (!access || access->isEmpty())
        throw ReadError("the sign-in reply carries no access token");
    // Every request sends it in a header line, which one of these would end.
    if (access->contains(QLatin1Char('\r')) || access->contains(QLatin1Char('\n'))
        || access->contains(QChar(u'\0')))
        throw ReadError("the sign-in reply's access token holds a line break or a NUL");
    reply.accessToken = *access;
    // Unlike the access token, this one may be missing and is then an empty string.
    reply.refreshToken = optionalText(object, "refresh_token").value_or(QString());
    // Without a user the sign-in still succeeds; a malformed one fails the whole reply.
    if (const Json *user = present(object, "user"))
        reply.user = UserRecord::read(*user);
    return reply;
}

LoginReply LoginReply::decode(const QString &text)
{
    return read(zq::json::decodeObject(text));
}

} // namespace zq::app
