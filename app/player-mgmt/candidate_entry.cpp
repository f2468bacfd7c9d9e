/*
 * Turns the site's JSON replies into plain structs of candidates, users and player ids. Each
 * decode function parses the text and passes the object to its read function, which checks the
 * shape, fetches lists through optionalList and gives the lists of users to readCandidates. There
 * the reading mode decides whether a bad item spoils the whole list or is passed over. A fault
 * that is not forgiven leaves as ReadError, so a caller gets a whole struct or an exception.
 * Nothing is kept between calls.
 */
#include "app/player-mgmt/candidate_entry.h"

#include <QLoggingCategory>

#include <algorithm>
#include <string>
#include <unordered_set>

namespace zq::app {

using zq::json::Json;
using zq::json::present;
using zq::json::ReadError;

namespace {

Q_LOGGING_CATEGORY(lcCandidates, "zq.app.candidates")

// The id of a listed item; 0 when it cannot stand for one user.
qint64 readId(const Json &item, CandidateReading reading)
{
    const Json *id = present(item, "id");
    // Restore throws on an id that is no integer, so one such item fails the whole list. An
    // integer of 0 or less passes here and is dropped later by readCandidates.
    if (reading == CandidateReading::Restore) {
        const auto number = id ? zq::json::integer64(*id) : std::nullopt;
        if (!number)
            throw ReadError("a candidate's \"id\" is not an integer");
        return *number;
    }
    // In the other modes an unreadable id becomes 0, which readCandidates drops: the item is lost
    // but the list survives.
    return id ? zq::json::intFromTextForm(*id, 0) : 0;
}

std::optional<QString> readName(const Json &item, CandidateReading reading)
{
    const Json *name = present(item, "display_name");
    if (!name) {
        if (reading == CandidateReading::User)
            return std::nullopt;
        throw ReadError("a candidate has no \"display_name\"");
    }
    // This check holds in every mode: a display_name of 5 makes even a User list unreadable,
    // though a missing one would not.
    if (!name->is_string())
        throw ReadError("a candidate's \"display_name\" is not a text");
    return QString::fromStdString(name->get_ref<const std::string &>());
}

// A list that may be absent or null (empty) but nothing else.
const Json *optionalList(const Json &object, std::string_view key)
{
    const Json *list = present(object, key);
    if (list && !list->is_array())
        throw ReadError("\"" + std::string(key) + "\" is not a list");
    return list;
}

} // namespace

CandidateEntry CandidateEntry::allPlayersEntry()
{
    // The id keeps its default 0, which readCandidates never lets through, so this entry cannot be
    // confused with a listed user.
    CandidateEntry entry;
    entry.allPlayers = true;
    return entry;
}

std::vector<CandidateEntry> readCandidates(const Json *list, CandidateReading reading)
{
    std::vector<CandidateEntry> entries;
    if (!list || list->is_null())
        return entries;
    if (!list->is_array())
        throw ReadError("the candidates are not a list");
    for (const Json &item : *list) {
        if (!item.is_object()) {
            if (reading == CandidateReading::User)
                continue;
            throw ReadError("a candidate is not a JSON object");
        }
        CandidateEntry entry;
        entry.id = readId(item, reading);
        // Read before the id is judged, so a bad name can still throw for an item whose id would
        // have had it dropped.
        entry.displayName = readName(item, reading);
        if (entry.id <= 0) {
            // Id 0 is "all players" to the site: a user without a readable id
            // must never send it.
            qCDebug(lcCandidates) << "a candidate without a usable id is left out:"
                                  << QString::fromStdString(item.dump());
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

CandidateListReply CandidateListReply::read(const Json &object, CandidateReading reading)
{
    if (!object.is_object())
        throw ReadError("the candidates reply is not a JSON object");
    CandidateListReply reply;
    reply.candidates = readCandidates(optionalList(object, "candidates"), reading);
    if (const Json *admin = present(object, "is_admin")) {
        // A JSON number is compared as a double, so 0.5 counts as admin; any other form falls back
        // to 0, not admin, when it cannot be read as an integer.
        reply.isAdmin = admin->is_number() ? admin->get<double>() > 0
                                           : zq::json::intFromTextForm(*admin, 0) > 0;
    }
    return reply;
}

CandidateListReply CandidateListReply::decode(const QString &text, CandidateReading reading)
{
    return read(zq::json::decodeObject(text), reading);
}

std::vector<CandidateEntry> UsersAllReply::usersToAdd() const
{
    const std::unordered_set<qint64> registered(players.begin(), players.end());
    std::vector<CandidateEntry> offered;
    // copy_if keeps the site's order: users 4, 7, 9 with player 7 registered give 4, 9.
    std::copy_if(users.begin(), users.end(), std::back_inserter(offered),
        [&registered](const CandidateEntry &user) { return !registered.contains(user.id); });
    return offered;
}

UsersAllReply UsersAllReply::read(const Json &object)
{
    if (!object.is_object())
        throw ReadError("the users reply is not a JSON object");
    UsersAllReply reply;
    if (const Json *players = optionalList(object, "players")) {
        for (const Json &item : *players) {
            const qint64 id = zq::json::intFromTextForm(item, 0);
            // 0 is the fallback for an unreadable item, so a real 0 is left out with it. A
            // negative id stays, but matches no user, since readCandidates drops those.
            if (id != 0)
                reply.players.push_back(id);
        }
    }
    reply.users = readCandidates(optionalList(object, "admin_users"), CandidateReading::User);
    return reply;
}

UsersAllReply UsersAllReply::decode(const QString &text)
{
    return read(zq::json::decodeObject(text));
}

AdminCandidatesReply AdminCandidatesReply::read(const Json &object)
{
    if (!object.is_object())
        throw ReadError("the organiser candidates reply is not a JSON object");
    AdminCandidatesReply reply;
    const Json *success = zq::json::find(object, "success");
    // A missing success, a null, the number 0 and the text "false" all leave the reply successful.
    reply.success = !(success && success->is_boolean() && !success->get<bool>());
    if (const Json *message = present(object, "message"))
        reply.message = zq::json::textForm(*message);
    // A refused reply returns before its list is read, so a malformed list cannot replace the
    // site's message with a ReadError.
    if (!reply.success)
        return reply;
    reply.candidates = readCandidates(optionalList(object, "candidates"), CandidateReading::User);
    return reply;
}

AdminCandidatesReply AdminCandidatesReply::decode(const QString &text)
{
    return read(zq::json::decodeObject(text));
}

} // namespace zq::app
