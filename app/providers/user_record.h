// The records of the sign-in reply: the user the site describes, and the
// reply itself. The sign-in, the registration and the profile pages read the
// site's answers through these, never by hand.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>

#include "toolkit/services/json_rules.h"

namespace zq::app {

// One user of the site. Every key is optional; a key of another type than
// its own (an `ID` sent as text, an `email` sent as a number) makes the whole
// record unreadable (zq::json::ReadError), so a page never acts on half a
// user. A null counts as absent: the site's PHP sends null for what it has
// not got.
struct UserRecord
{
    std::optional<qint64> id; // `ID`, an integer of up to 64 bits
    std::optional<QString> email;
    std::optional<QString> userEmail; // `user_email`
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> displayName;

    // `email`, else `user_email`; empty when both are absent.
    QString emailOrUserEmail() const { return email.value_or(userEmail.value_or(QString())); }

    // Reads a JSON object; anything else, or a key of the wrong type, throws
    // zq::json::ReadError.
    static UserRecord read(const zq::json::Json &object);
};

// The site's answer to a sign-in. It is read whole before anything of it is
// stored: a reply that claims success but cannot be stored as a sign-in is
// unreadable, so the store never holds half a sign-in.
struct LoginReply
{
    // True only for the JSON boolean true.
    bool success = false;
    // The text form of `message`, when the reply has one.
    std::optional<QString> message;

    // Read only when `success` holds. The access token must be a text that is
    // not empty (a sign-in without one signs nobody in) and holds no CR, LF
    // or NUL (it could not be sent in a header); the refresh token is
    // a text or absent (empty); `user` is a user record or absent.
    QString accessToken;
    QString refreshToken;
    std::optional<UserRecord> user;

    // The user's id (0 without one) and e-mail address (empty without one),
    // as the sign-in stores them.
    qint64 userId() const { return user && user->id ? *user->id : 0; }
    QString userEmail() const { return user ? user->email.value_or(QString()) : QString(); }

    // Reads a JSON object; throws zq::json::ReadError for anything else, and
    // for a successful reply whose sign-in members are missing or of the wrong
    // type.
    static LoginReply read(const zq::json::Json &object);
    // Decodes a reply body and reads it; throws zq::json::ReadError.
    static LoginReply decode(const QString &text);
};

} // namespace zq::app
