// The site's answer to a registration of a new account.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "app/providers/user_record.h"
#include "toolkit/services/json_rules.h"

// A successful registration signs the new user in, so its reply must carry
// what a sign-in stores: the access token and the user with an id. A reply
// that lacks either is unreadable, and nothing of it is stored. The outcome
// codes of the same reply are read by the reply handling (ApiReply).
struct RegisterReply
{
    // `token`: a text that is not empty.
    QString token;
    // `user`: a user record whose `ID` is present.
    UserRecord user;

    qint64 userId() const { return *user.id; }

    // Reads a JSON object; throws zq::json::ReadError for anything else, and
    // for a reply without a token or without a user id (or with one of the
    // wrong type).
    static RegisterReply read(const zq::json::Json &object);
    // Decodes a reply body and reads it; throws zq::json::ReadError.
    static RegisterReply decode(const QString &text);
};
