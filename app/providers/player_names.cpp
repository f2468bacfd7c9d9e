/*
 * Finds players' names in the standings and builds the lines that show them. PlayerNames reads the
 * rows once into a hash for repeated lookups by number, while getPlayerNameById and getWinnerNames
 * scan the rows on each call and compare ids as JSON values. buildIdealCoupleWinner joins the
 * pieces: it takes pairing, score and standings from the detail, picks the winning side and hands
 * two looked-up names to idealCoupleLine.
 */
#include "app/providers/player_names.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/final_result.h"
#include "app/providers/statistics_row.h"
#include "app/providers/tournament_detail.h"

namespace zq::app {

using zq::json::Json;

namespace {

bool isAmong(const Json &value, const Json &list)
{
    // JSON equality compares numbers by value but never a number with a text, so 7 matches 7 and
    // not "7".
    for (const Json &item : list) {
        if (item == value)
            return true;
    }
    return false;
}

} // namespace

PlayerNames PlayerNames::fromStatistics(const Json &statistics)
{
    PlayerNames table;
    for (const Json &row : zq::json::maybeDeserialize(statistics)) {
        if (!row.is_object())
            continue;
        // A nameless row is skipped before the insert, so it does not erase a name an earlier row
        // gave for the same id. Rows whose id cannot be read share key 0, where the last name
        // stays.
        if (const auto name = displayNameOf(row))
            table.m_names.insert(
                zq::json::intFromTextForm(row, statistics_keys::player_id, 0), *name);
    }
    return table;
}

std::optional<QString> PlayerNames::find(qint64 playerId) const
{
    const auto it = m_names.constFind(playerId);
    if (it == m_names.cend())
        return std::nullopt;
    return *it;
}

QString PlayerNames::nameOr(qint64 playerId, const QString &missing) const
{
    return find(playerId).value_or(missing);
}

QString matchSidesLine(const QString (&names)[4], bool singles, const AppLocalizations &l10n)
{
    const QString versus = QLatin1Char(' ') + l10n.versus_abbreviation() + QLatin1Char(' ');
    // Singles leave names[2] and names[3] unread, though the parameter type still demands an array
    // of four.
    if (singles)
        return names[0] + versus + names[1];
    const QString amp = QStringLiteral(" & ");
    return names[0] + amp + names[1] + versus + names[2] + amp + names[3];
}

QString getPlayerNameById(
    const Json *playerId, const Json &standingsRows, const AppLocalizations &l10n)
{
    if (!playerId)
        return l10n.unknown_player();
    const auto id = zq::json::integerFromTextForm(*playerId);
    if (!id)
        return l10n.unknown_player();
    const Json wanted = *id;
    for (const Json &row : standingsRows) {
        const Json *rowId = zq::json::find(row, statistics_keys::player_id);
        // The first row with the id ends the search: if it has no name the answer is
        // unknown_player, even when a later row with the same id has one.
        if (rowId && *rowId == wanted)
            return displayNameOf(row).value_or(l10n.unknown_player());
    }
    return l10n.unknown_player();
}

QStringList getWinnerNames(const Json &winnerIds, const Json &standingsRows)
{
    QStringList names;
    if (!winnerIds.is_array())
        return names;
    // The rows drive the loop, so an id listed twice among the winners still gives its name once
    // per matching row.
    for (const Json &row : standingsRows) {
        const Json *rowId = zq::json::find(row, statistics_keys::player_id);
        if (!rowId || !isAmong(*rowId, winnerIds))
            continue;
        if (const auto name = displayNameOf(row))
            names.append(*name);
    }
    return names;
}

QString winnersLine(const Json &winnerIds, const Json &standingsRows, const AppLocalizations &l10n)
{
    // With ids 4 and 9 but a row for 4 alone, the label is plural and one name follows. Anything
    // but an array counts as 0 and gets the singular label with no names.
    const qsizetype count = winnerIds.is_array() ? qsizetype(winnerIds.size()) : 0;
    const QString label = count < 2 ? l10n.winner_singular() : l10n.winner_plural();
    return label + QStringLiteral(": ")
        + getWinnerNames(winnerIds, standingsRows).join(QStringLiteral(", "));
}

std::optional<QString> buildIdealCoupleWinner(
    const TournamentDetail &detail, const AppLocalizations &l10n)
{
    const Json pairings = detail.maybeDeserialize(tournament_keys::final_four);
    if (pairings.empty() || !pairings.front().is_object())
        return std::nullopt;
    const Json *stored = detail.value(tournament_keys::final_result);
    const FinalResult result = parseFinalResult(stored ? *stored : Json());
    if (result.isEmpty())
        return std::nullopt;
    // The ids stay raw JSON here, so a missing one reaches getPlayerNameById as null and gives
    // unknown_player, where a FinalPairing would hold 0.
    const Json &pairing = pairings.front();
    const bool pairOne = result.pairOneWins();
    const Json standings = detail.maybeDeserialize(tournament_keys::statistics);
    const QString first
        = getPlayerNameById(zq::json::find(pairing, pairOne ? "l1" : "l2"), standings, l10n);
    const QString second
        = getPlayerNameById(zq::json::find(pairing, pairOne ? "p1" : "p2"), standings, l10n);
    return idealCoupleLine(l10n, first, second);
}

} // namespace zq::app
