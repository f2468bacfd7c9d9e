/*
 * Reads the profile reply strictly where a wrong type would mislead and leniently for the success
 * flag; decode() only turns text into an object and passes it to read().
 */
#include "app/providers/profile_reply.h"

namespace zq::app {

using zq::json::Json;
using zq::json::present;
using zq::json::ReadError;

ProfileReply ProfileReply::read(const Json &object)
{
    if (!object.is_object())
        throw ReadError("the profile reply is not a JSON object");
    ProfileReply reply;
    // A flag of another type is left unset, so succeeded() and refused() are then both false.
    if (const Json *success = zq::json::find(object, "success"); success && success->is_boolean())
        reply.success = success->get<bool>();
    // The key data is tried only when user is absent or null, not when user is present but
    // unreadable.
    if (const Json *user = present(object, "user"))
        reply.profile = UserRecord::read(*user);
    else if (const Json *data = present(object, "data"))
        reply.profile = UserRecord::read(*data);
    if (const Json *message = present(object, "message")) {
        if (!message->is_string())
            throw ReadError("the profile reply's message is not a text");
        reply.message = QString::fromStdString(message->get_ref<const std::string &>());
    }
    return reply;
}

ProfileReply ProfileReply::decode(const QString &text)
{
    return read(zq::json::decodeObject(text));
}

} // namespace zq::app
