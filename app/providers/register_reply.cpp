#include "app/providers/register_reply.h"

using zq::json::Json;
using zq::json::ReadError;

RegisterReply RegisterReply::read(const Json &object)
{
    if (!object.is_object())
        throw ReadError("the registration reply is not a JSON object");
    RegisterReply reply;
    const Json *token = zq::json::find(object, "token");
    if (!token || !token->is_string() || token->get_ref<const std::string &>().empty())
        throw ReadError("the registration reply carries no access token");
    reply.token = QString::fromStdString(token->get_ref<const std::string &>());
    const Json *user = zq::json::find(object, "user");
    if (!user || user->is_null())
        throw ReadError("the registration reply carries no user");
    reply.user = UserRecord::read(*user);
    if (!reply.user.id)
        throw ReadError("the registered user has no id");
    return reply;
}

RegisterReply RegisterReply::decode(const QString &text)
{
    return read(zq::json::decodeObject(text));
}
