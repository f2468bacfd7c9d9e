// Reading the top-level keys of a tournament's detail (the JSON object of the
// tournament-detail route, as the tournament state and the cache hold it).
//
// Every key is optional. Readers differ in the rule they read a key by (its
// text form as an integer, equality with a JSON integer, a list that may
// arrive as text), so the view offers the toolkit's rules by key, the names
// of the keys and their defaults for an absent key; the accessors named after
// a key apply the rule its readers share.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/services/json_rules.h"

namespace zq::app {

namespace tournament_keys {
inline constexpr std::string_view id = "id";
inline constexpr std::string_view name = "name";
inline constexpr std::string_view is_admin = "is_admin";
inline constexpr std::string_view current_user_id = "current_user_id";
inline constexpr std::string_view open_registration = "open_registration";
inline constexpr std::string_view close_tournament = "close_tournament";
inline constexpr std::string_view close_date = "close_date";
inline constexpr std::string_view play_final_match = "play_final_match";
inline constexpr std::string_view final_four = "final_four";
inline constexpr std::string_view final_result = "final_result";
inline constexpr std::string_view players = "players";
inline constexpr std::string_view statistics = "statistics";
inline constexpr std::string_view matches_list = "matches_list";
inline constexpr std::string_view winners = "winners";
inline constexpr std::string_view special_group = "special_group";
inline constexpr std::string_view payment_done = "payment_done";
inline constexpr std::string_view trend = "trend";
inline constexpr std::string_view users = "users";
inline constexpr std::string_view players_on_court = "players_on_court";
inline constexpr std::string_view matches_played_count = "matches_played_count";
inline constexpr std::string_view round_end_notice_html = "round_end_notice_html";
inline constexpr std::string_view last_update = "last_update";
inline constexpr std::string_view create_date = "create_date";
inline constexpr std::string_view admin_names = "admin_names";
inline constexpr std::string_view planned_combinations = "planned_combinations";
inline constexpr std::string_view rest_combinations = "rest_combinations";
inline constexpr std::string_view is_doubles = "is_doubles";
inline constexpr std::string_view winner_type = "winner_type";
inline constexpr std::string_view debug = "debug";
inline constexpr std::string_view type_variables = "type_variables";
inline constexpr std::string_view tournament_types = "tournament_types";
inline constexpr std::string_view zenqua_settings = "zenqua_settings";
// The settings the settings page edits.
inline constexpr std::string_view courts_available = "courts_available";
inline constexpr std::string_view tournament_type = "tournament_type";
inline constexpr std::string_view latitude = "latitude";
inline constexpr std::string_view longitude = "longitude";
inline constexpr std::string_view average_result = "average_result";
inline constexpr std::string_view announce_round_end = "announce_round_end";
inline constexpr std::string_view games_hour = "games_hour";
inline constexpr std::string_view whole_names = "whole_names";
inline constexpr std::string_view visibility = "visibility";
inline constexpr std::string_view max_players = "max_players";
inline constexpr std::string_view allow_input_results = "allow_input_results";
inline constexpr std::string_view two_special_group = "two_special_group";
inline constexpr std::string_view two_out_group = "two_out_group";
inline constexpr std::string_view special_group_can_win = "special_group_can_win";
inline constexpr std::string_view minimum_matches = "minimum_matches";
inline constexpr std::string_view temp_suspend_winner = "temp_suspend_winner";
inline constexpr std::string_view min_not_playing = "min_not_playing";
inline constexpr std::string_view payment_display = "payment_display";
inline constexpr std::string_view new_post = "new_post";
inline constexpr std::string_view invitation = "invitation";
// Set by the client in place, never by the server: requests to the next save.
inline constexpr std::string_view empty_tournament = "empty_tournament";
inline constexpr std::string_view delete_tournament = "delete_tournament";
} // namespace tournament_keys

// The values an absent key stands for where it is not 0, "" or empty.
inline constexpr qint64 kPlayFinalMatchWhenAbsent = 1;
inline constexpr qint64 kPlayersOnCourtWhenAbsent = 4;

// A place in decimal degrees.
struct GeoPoint
{
    double latitude = 0;
    double longitude = 0;
};

// A tournament type the site offers, with its label.
struct OfferedType
{
    qint64 id = 0;
    QString label;
};

// A read-only view of a detail; it does not copy the object, which must
// outlive the view. A missing detail (null) reads like an empty object.
//
// A view made from the detail's shared holder also offers that holder, so
// what is read from it can keep a part of the detail alive without a copy.
class TournamentDetail
{
public:
    explicit TournamentDetail(const zq::json::Json *detail)
        : m_detail(detail)
    { }
    explicit TournamentDetail(std::nullptr_t)
        : m_detail(nullptr)
    { }
    explicit TournamentDetail(std::shared_ptr<const zq::json::Json> detail)
        : m_detail(detail.get())
        , m_holder(std::move(detail))
    { }

    bool isPresent() const { return m_detail != nullptr; }
    // The shared holder of the detail; null for a view of a plain pointer.
    const std::shared_ptr<const zq::json::Json> &holder() const { return m_holder; }
    // The value of `key`, or null when it is absent.
    const zq::json::Json *value(std::string_view key) const;
    bool has(std::string_view key) const { return value(key) != nullptr; }

    // The toolkit's reading rules (zq::json), applied to a top-level key.
    qint64 intFromTextForm(std::string_view key, qint64 absent = 0) const;
    bool equalsInteger(std::string_view key, qint64 expected) const;
    qint64 integerOr(std::string_view key, qint64 absent = 0) const;
    // A text as it is, any other value in its text form; `absent` when absent.
    QString textForm(std::string_view key, const QString &absent = {}) const;
    // The list that may arrive serialised as text.
    zq::json::Json maybeDeserialize(std::string_view key) const;
    // A list as it is, or an object's values; empty otherwise.
    zq::json::Json listOrObjectValues(std::string_view key) const;
    // A list that must be a list (absent: empty); throws zq::json::ReadError.
    zq::json::Json strictList(std::string_view key) const;
    // An object as it is; an empty object for anything else.
    zq::json::Json objectOrEmpty(std::string_view key) const;

    // The tournament's id, its text form as an integer (else 0).
    qint64 id() const { return intFromTextForm(tournament_keys::id, 0); }
    // The tournament's name ("" when absent).
    QString name() const { return textForm(tournament_keys::name); }
    // True when `is_admin`, read through its text form, is greater than 0.
    bool isAdmin() const { return intFromTextForm(tournament_keys::is_admin, 0) > 0; }
    // The signed-in user's id, its text form as an integer (else 0).
    qint64 currentUserId() const { return intFromTextForm(tournament_keys::current_user_id, 0); }
    // The players on one court, a JSON integer; absent (or any other value)
    // reads as 4. Every screen that lays out a match takes singles from this
    // one rule: exactly 2 on a court.
    qint64 playersOnCourt() const
    {
        return integerOr(tournament_keys::players_on_court, kPlayersOnCourtWhenAbsent);
    }
    bool isSingles() const { return playersOnCourt() == 2; }

    // The settings, each with the value an absent or unreadable one stands for:
    // the value the settings page shows and, unchanged, sends.
    qint64 courtsAvailable() const { return intFromTextForm(tournament_keys::courts_available, 1); }
    qint64 tournamentType() const { return intFromTextForm(tournament_keys::tournament_type, 21); }
    qint64 averageResult() const { return intFromTextForm(tournament_keys::average_result, 10); }
    qint64 announceRoundEnd() const
    {
        return intFromTextForm(tournament_keys::announce_round_end, 0);
    }
    qint64 gamesHour() const { return intFromTextForm(tournament_keys::games_hour, 10); }
    qint64 wholeNames() const { return intFromTextForm(tournament_keys::whole_names, 0); }
    qint64 maxPlayers() const { return intFromTextForm(tournament_keys::max_players, 0); }
    qint64 allowInputResults() const
    {
        return intFromTextForm(tournament_keys::allow_input_results, 0);
    }
    qint64 visibility() const { return intFromTextForm(tournament_keys::visibility, 1); }
    qint64 twoSpecialGroup() const
    {
        return equalsInteger(tournament_keys::two_special_group, 1) ? 1 : 0;
    }
    qint64 twoOutGroup() const { return equalsInteger(tournament_keys::two_out_group, 1) ? 1 : 0; }
    qint64 specialGroupCanWin() const
    {
        return intFromTextForm(tournament_keys::special_group_can_win, 2);
    }
    qint64 minimumMatches() const { return integerOr(tournament_keys::minimum_matches, 3); }
    qint64 tempSuspendWinner() const { return integerOr(tournament_keys::temp_suspend_winner, 1); }
    qint64 minNotPlaying() const { return integerOr(tournament_keys::min_not_playing, 1); }
    qint64 playFinalMatch() const
    {
        return integerOr(tournament_keys::play_final_match, kPlayFinalMatchWhenAbsent);
    }
    qint64 paymentDisplay() const { return integerOr(tournament_keys::payment_display, 1); }
    qint64 newPost() const { return equalsInteger(tournament_keys::new_post, 1) ? 1 : 0; }
    QString invitation() const { return textForm(tournament_keys::invitation); }
    // The location when both coordinates read as numbers (or their texts) of
    // the earth's range; none otherwise: no place is made up for a tournament.
    std::optional<GeoPoint> location() const;

    // Whether settings may still change at `nowMs` (the application clock):
    // while `close_tournament` is 0, and for 24 whole hours after a closing
    // (`close_tournament` 1, `close_date` local "yyyy-MM-dd HH:mm:ss"); never
    // with an unreadable closing time or any other value.
    bool isOpenForChanges(qint64 nowMs) const;

    // The types the site offers (`type_variables` whose game variable is the
    // integer 1 in `zenqua_settings`), in catalogue order, with their labels.
    std::vector<OfferedType> offeredTypes() const;

    // The ids of `players` (each through its text form; unreadable ones are
    // left out); empty when it is not a list.
    QList<qint64> playerIds() const;
    // The length of `matches_list`; 0 when it is not a list.
    int matchesListCount() const;
    // The ids of `winners` when it is a list, else none.
    QList<qint64> winnerIds() const;

private:
    const zq::json::Json &object() const;

    const zq::json::Json *m_detail;
    std::shared_ptr<const zq::json::Json> m_holder;
};

} // namespace zq::app
