/*
 * Reads the token and the new user's id from a registration reply; decode() turns the body into an
 * object and read() checks it, leaving defaults for absent parts and throwing on wrong types.
 */
#include "app/providers/register_reply.h"

namespace zq::app {

using zq::json::Json;
using zq::json::present;
using zq::json::ReadError;

RegisterReply RegisterReply::read(const Json &object)
{
    if (!object.is_object())
        throw ReadError("the registration reply is not a JSON object");
    RegisterReply reply;
    if (const Json *token = present(object, "token")) {
        if (!token->is_string())
            throw ReadError("the registration reply's token is not a text");
        reply.token = QString::fromStdString(token->get_ref<const std::string &>());
    }
    // A wrong type here throws away the whole reply, the token already read included, whereas a
    // user object without ID just leaves userId at 0.
    if (const Json *user = present(object, "user")) {
        if (!user->is_object())
            throw ReadError("the registered user is not a JSON object");
        if (const Json *id = present(*user, "ID")) {
            const std::optional<qint64> number = zq::json::integer64(*id);
            if (!number)
                throw ReadError("the registered user's id is not an integer of 64 bits");
            reply.userId = *number;
        }
    }
    return reply;
}

RegisterReply RegisterReply::decode(const QString &text)
{
    return read(zq::json::decodeObject(text));
}

} // namespace zq::app
