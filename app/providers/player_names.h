// Players' names as the match-play screens look them up in the standings
// (`statistics` of the detail, one row per player).
#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <optional>

#include "toolkit/services/json_rules.h"

namespace zq::app {

class AppLocalizations;
class TournamentDetail;

// The games page's table from player id to display name. Every row of the
// standings counts, the standings taken through zq::json::maybeDeserialize: its
// `player_id` read from its text form (not an integer: 0), its `display_name`
// as text. A later row with the same id replaces an earlier one; a row
// without a name (absent or null) adds none.
class PlayerNames
{
public:
    PlayerNames() = default;
    // `statistics` is the detail's value as it arrives.
    static PlayerNames fromStatistics(const zq::json::Json &statistics);

    std::optional<QString> find(qint64 playerId) const;
    // The name of `playerId`, or `missing` when the table has none.
    QString nameOr(qint64 playerId, const QString &missing = {}) const;
    bool isEmpty() const { return m_names.isEmpty(); }

private:
    QHash<qint64, QString> m_names;
};

// The players of a match on one line, `names` in the order of its player
// fields: "A & B vs C & D" in doubles, "A vs B" in singles, with the
// catalogue's `versus_abbreviation` between the sides.
QString matchSidesLine(const QString (&names)[4], bool singles, const AppLocalizations &l10n);

// The name the settings page gives a player id: the first standings row
// whose `player_id` equals the id (read from its text form as an integer) as
// a JSON value, so a `player_id` sent as text never matches; its
// `display_name`, else `unknown_player`. An absent id, one that is not an
// integer, or one without a row also gives `unknown_player`.
QString getPlayerNameById(const zq::json::Json *playerId, const zq::json::Json &standingsRows,
    const AppLocalizations &l10n);

// The names of the standings rows whose `player_id` equals one of the winner
// ids as a JSON value, in the order of the rows; rows without a name are
// left out.
QStringList getWinnerNames(const zq::json::Json &winnerIds, const zq::json::Json &standingsRows);

// `winner_singular` (fewer than two winner ids) or `winner_plural`, ": ", and
// the winners' names joined by ", ". The label counts ids, not names found.
QString winnersLine(const zq::json::Json &winnerIds, const zq::json::Json &standingsRows,
    const AppLocalizations &l10n);

// The settings page's ideal-couple line (see idealCoupleLine()): the winning
// pair of `final_four` under `final_result`, each name by getPlayerNameById
// over `statistics`. None while there is no pairing or no result.
std::optional<QString> buildIdealCoupleWinner(
    const TournamentDetail &detail, const AppLocalizations &l10n);

} // namespace zq::app
