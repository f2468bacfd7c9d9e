// The site's answers on the signed-in user's profile: its load, its change and
// the deletion of the account.
#pragma once

#include <QtCore/QString>

#include <optional>

#include "app/providers/user_record.h"
#include "toolkit/services/json_rules.h"

namespace zq::app {

struct ProfileReply
{
    // `success` when it is a JSON boolean; none for an absent flag or one of
    // another type (1 and "true" are no answer either way).
    std::optional<bool> success;
    // `user`, else `data`: the profile. A null counts as absent.
    std::optional<UserRecord> profile;
    // `message`, a text; a null counts as absent.
    std::optional<QString> message;

    bool succeeded() const { return success == true; }
    // The site said no in so many words, whatever the status.
    bool refused() const { return success == false; }

    // Reads a JSON object; throws zq::json::ReadError for anything else, a
    // profile that is not a readable user record, or a message that is not a
    // text.
    static ProfileReply read(const zq::json::Json &object);
    // Decodes a reply body and reads it; throws zq::json::ReadError.
    static ProfileReply decode(const QString &text);
};

} // namespace zq::app
