// The users a page of the organisers can act on, as the site lists them:
// the candidates of the payment, special-group, suspend and restore pages,
// the site's users that can be added as players, and the users that can be
// made organisers. The pages read these replies through the readers here,
// never by hand.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>
#include <vector>

#include "toolkit/services/json_rules.h"

namespace zq::app {

// One user an action can apply to.
//
// Ids are read as integers whatever form they arrive in, so "12" and 12 are
// the same user. Id 0 stands for every player of the tournament: only the
// synthetic "all players" entry carries it. A listed item whose id reads as
// 0 or less (missing, malformed, or a real 0) is dropped by the readers with
// a diagnostic line, so no press on a listed user can act on everybody.
struct CandidateEntry
{
    qint64 id = 0;
    // Absent when the site sent none (shown as the unknown player's text).
    std::optional<QString> displayName;
    bool allPlayers = false;

    // The entry that acts on every player of the tournament (id 0).
    static CandidateEntry allPlayersEntry();
};

// How a page reads the items of its list. The lists differ in what they
// forgive.
enum class CandidateReading {
    // Payments, the special group and suspending: every item must be an
    // object with a text `display_name`; anything else makes the whole list
    // unreadable.
    Action,
    // Restoring: as Action, and `id` must be a JSON integer.
    Restore,
    // Adding a player or an organiser: items that are not objects are
    // skipped; `display_name` may be absent or null.
    User,
};

// Reads the items of `list` (a JSON list; absent or null reads as empty, as
// the callers pass them) by `reading`, in the site's order. Throws
// zq::json::ReadError for an unreadable list.
std::vector<CandidateEntry> readCandidates(const zq::json::Json *list, CandidateReading reading);

// The reply to a candidates request of the six action pages.
struct CandidateListReply
{
    std::vector<CandidateEntry> candidates;
    // `is_admin` greater than 0 (absent: false).
    bool isAdmin = false;

    static CandidateListReply read(const zq::json::Json &object, CandidateReading reading);
    // Decodes a reply body and reads it; throws zq::json::ReadError.
    static CandidateListReply decode(const QString &text, CandidateReading reading);
};

// The reply of the users-all route: the site's users and the tournament's
// players.
struct UsersAllReply
{
    // The site's users (`admin_users`) in the site's order.
    std::vector<CandidateEntry> users;
    // The ids of the tournament's players (`players`); an item that cannot
    // be read as an integer is left out.
    std::vector<qint64> players;

    // The users that are not players yet, in the site's order.
    std::vector<CandidateEntry> usersToAdd() const;

    static UsersAllReply read(const zq::json::Json &object);
    static UsersAllReply decode(const QString &text);
};

// The reply of the admin-candidates route.
struct AdminCandidatesReply
{
    // False only when `success` is the JSON boolean false.
    bool success = true;
    // The text form of `message`, when there is one.
    std::optional<QString> message;
    std::vector<CandidateEntry> candidates;

    static AdminCandidatesReply read(const zq::json::Json &object);
    static AdminCandidatesReply decode(const QString &text);
};

} // namespace zq::app
