// The site's answer to a registration of a new account.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "toolkit/services/json_rules.h"

namespace zq::app {

// A successful registration signs the new user in with what its reply
// carries: the access token and the new user's id. A reply without them still
// means the account exists; what it lacks is stored empty. The outcome codes
// of the same reply are read by the reply handling (ApiReply).
struct RegisterReply
{
    // `token`; empty when absent (or null).
    QString token;
    // `ID` of `user`; 0 when the user or its id is absent (or null).
    qint64 userId = 0;

    // Reads a JSON object; throws zq::json::ReadError for anything else, for
    // a token that is not a text, a user that is not an object, or an id that
    // is not an integer of 64 bits.
    static RegisterReply read(const zq::json::Json &object);
    // Decodes a reply body and reads it; throws zq::json::ReadError.
    static RegisterReply decode(const QString &text);
};

} // namespace zq::app
