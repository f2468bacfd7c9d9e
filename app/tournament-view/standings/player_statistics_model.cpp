/*
 * Builds the table that sets one chosen player against the other players of the standings, with
 * counts by side and their total. buildStatisticRows looks up each player's id in the chosen
 * player's count tables and makes one StatisticLine per row it keeps. buildStatisticColumns picks
 * the columns, and columnFor gives each its heading, cell and sorting functions for the
 * zq::TableModel base. Lines and columns must agree on singles: the rows work it out with
 * statisticsInSingles, while the columns are told by their caller.
 */
#include "app/tournament-view/standings/player_statistics_model.h"

#include <QtCore/QSet>
#include <QtGui/QBrush>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_detail.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;

namespace {

using Column = zq::TableModel<StatisticLine>::Column;

// Roles not handled here get an invalid QVariant, which leaves the view its default. The alignment
// is cast to int, a form item views accept for this role.
QVariant countCell(qint64 count, int role)
{
    if (role == Qt::DisplayRole)
        return QString::number(count);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// The member pointer picks the count, so one function serves each numeric column. Sorting compares
// the numbers, not the displayed text, in which "10" would come before "9". The heading is looked
// up when asked for, in the language current at that time.
Column countColumn(StatisticColumn kind, qint64 StatisticLine::*field)
{
    return Column([kind] { return columnHeading(kind, *AppLocalizations::current()); },
        [field](const StatisticLine &line, int role) { return countCell(line.*field, role); },
        [field](const StatisticLine &a, const StatisticLine &b) { return a.*field < b.*field; });
}

Column columnFor(StatisticColumn kind)
{
    switch (kind) {
    case StatisticColumn::Player:
        return Column(
            [] { return columnHeading(StatisticColumn::Player, *AppLocalizations::current()); },
            [](const StatisticLine &line, int role) -> QVariant {
                if (role == Qt::DisplayRole)
                    return line.name;
                if (role == Qt::ForegroundRole && line.special)
                    return QBrush(zq::Theme::light().primary);
                return {};
            },
            [](const StatisticLine &a, const StatisticLine &b) {
                // Names are ordered by the rules of the user's locale rather than by character
                // codes.
                return a.name.localeAwareCompare(b.name) < 0;
            });
    // Doubles and singles columns share a field and differ in their heading alone, so a table
    // needs one of the two kinds, not both.
    case StatisticColumn::TeamLeft:
    case StatisticColumn::OpponentLeft:
        return countColumn(kind, &StatisticLine::left);
    case StatisticColumn::TeamRight:
    case StatisticColumn::OpponentRight:
        return countColumn(kind, &StatisticLine::right);
    case StatisticColumn::Opponent:
        return countColumn(kind, &StatisticLine::opponent);
    case StatisticColumn::Total:
        return countColumn(kind, &StatisticLine::total);
    }
    return Column({}, {});
}

std::vector<Column> columnsFor(const std::vector<StatisticColumn> &kinds)
{
    std::vector<Column> columns;
    for (StatisticColumn kind : kinds)
        columns.push_back(columnFor(kind));
    return columns;
}

} // namespace

bool statisticsInSingles(const TournamentDetail &detail)
{
    // A detail without this value falls back to 0 and so counts as singles; 4 players on court
    // give the doubles table.
    return detail.integerOr(tournament_keys::players_on_court, 0) <= 2;
}

std::vector<StatisticColumn> buildStatisticColumns(bool singles)
{
    if (singles) {
        return {StatisticColumn::Player, StatisticColumn::OpponentLeft,
            StatisticColumn::OpponentRight, StatisticColumn::Total};
    }
    // Doubles have the extra Opponent column. Singles leave it out because buildStatisticRows
    // keeps that count at 0 there, so the total matches the columns shown.
    return {StatisticColumn::Player, StatisticColumn::TeamLeft, StatisticColumn::TeamRight,
        StatisticColumn::Opponent, StatisticColumn::Total};
}

std::vector<StatisticLine> buildStatisticRows(const TournamentDetail &detail,
    const QList<StatisticsRow> &standings, const StatisticsRow &chosen)
{
    QSet<qint64> special;
    // Ids are read by their text form here, whereas readPlayedGames takes JSON integers from a
    // JSON list.
    for (const Json &item : detail.listOrObjectValues(tournament_keys::special_group))
        special.insert(zq::json::intFromTextForm(item, 0));
    const bool singles = statisticsInSingles(detail);
    const std::optional<qint64> chosenId = chosen.exactPlayerId();
    // The chosen player's lists are read once for the whole table.
    const QHash<qint64, qint64> left = chosen.leftCounts();
    const QHash<qint64, qint64> right = chosen.rightCounts();
    const QHash<qint64, qint64> opponents
        = singles ? QHash<qint64, qint64>() : chosen.opponentCounts();

    std::vector<StatisticLine> lines;
    lines.reserve(std::size_t(standings.size()));
    for (const StatisticsRow &row : standings) {
        const std::optional<qint64> id = row.exactPlayerId();
        // Leaves out rows without an exact id and the chosen player's own. When the chosen player
        // has no exact id, `chosenId` is empty and equals no id, so no row is dropped on that
        // account.
        if (!id || id == chosenId)
            continue;
        StatisticLine line;
        line.playerId = *id;
        line.name = row.displayName();
        line.special = special.contains(*id);
        // A player missing from a table gets 0 and still has a line.
        line.left = left.value(*id, 0);
        line.right = right.value(*id, 0);
        line.opponent = opponents.value(*id, 0);
        // Counts of 3 left, 2 right and 4 as opponent make 9; in singles the last is 0 and the
        // total is 5.
        line.total = line.left + line.right + line.opponent;
        lines.push_back(std::move(line));
    }
    return lines;
}

// Maps ids to positions in `standings`, not to lines of buildStatisticRows, which skips some rows.
// Ids 7, 9, 7 give 7 at 0 and 9 at 1: a repeated id keeps its first row.
QHash<qint64, qsizetype> firstRowOfPlayers(const QList<StatisticsRow> &standings)
{
    QHash<qint64, qsizetype> rowOf;
    rowOf.reserve(standings.size());
    for (qsizetype i = 0; i < standings.size(); ++i) {
        const std::optional<qint64> id = standings[i].exactPlayerId();
        if (id && !rowOf.contains(*id))
            rowOf.insert(*id, i);
    }
    return rowOf;
}

QString columnHeading(StatisticColumn column, const AppLocalizations &l10n)
{
    switch (column) {
    case StatisticColumn::Player:
        return l10n.col_header_player();
    case StatisticColumn::TeamLeft:
        return l10n.col_header_team_left();
    case StatisticColumn::TeamRight:
        return l10n.col_header_team_right();
    case StatisticColumn::Opponent:
        return l10n.col_header_opponent();
    case StatisticColumn::OpponentLeft:
        return l10n.col_header_opponent_left();
    case StatisticColumn::OpponentRight:
        return l10n.col_header_opponent_right();
    case StatisticColumn::Total:
        return l10n.col_header_total();
    }
    return {};
}

// The base is initialised before the members, so columnsFor has read `columns` by the time it is
// moved into m_kinds. Both keep the same order, so a column's index finds its kind.
PlayerStatisticsModel::PlayerStatisticsModel(std::vector<StatisticColumn> columns, QObject *parent)
    : zq::TableModel<StatisticLine>(columnsFor(columns), parent)
    , m_kinds(std::move(columns))
{ }

} // namespace zq::app
