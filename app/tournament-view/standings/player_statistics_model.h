// The table of the player statistics page: for one chosen player, how often
// every other player of the standings played beside and against them.
//
// Reading the detail into lines is a plain function (readPlayerStatistics),
// so the table can be built, and measured, without a screen.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>
#include <vector>

#include "app/providers/statistics_row.h"
#include "toolkit/ui/table_model.h"

namespace zq::app {

class AppLocalizations;
class TournamentDetail;

enum class StatisticColumn {
    Player,
    TeamLeft,
    TeamRight,
    Opponent,
    OpponentLeft,
    OpponentRight,
    Total
};

struct StatisticLine
{
    qint64 playerId = 0;
    QString name;
    bool special = false;
    qint64 left = 0;
    qint64 right = 0;
    // Doubles only; singles neither show nor add it.
    qint64 opponent = 0;
    qint64 total = 0;
};

// The layout of the statistics: doubles only when more than two players share
// a court (`players_on_court` a JSON integer above 2); two or fewer, an absent
// or unreadable count, give the singles layout.
bool statisticsInSingles(const TournamentDetail &detail);

// Doubles: player, team left, team right, opponent, total. Singles: player,
// opponent left, opponent right, total.
std::vector<StatisticColumn> buildStatisticColumns(bool singles);

// One line per standings row other than the chosen player's, in standings
// order. Rows are matched by ids that arrive as JSON integers; a row whose
// id is not one has no line.
std::vector<StatisticLine> buildStatisticRows(const TournamentDetail &detail,
    const QList<StatisticsRow> &standings, const StatisticsRow &chosen);

// Where each player's first standings row is in `standings`, by the id it
// arrives with as a JSON integer; a row with any other id is in no entry.
QHash<qint64, qsizetype> firstRowOfPlayers(const QList<StatisticsRow> &standings);

QString columnHeading(StatisticColumn column, const AppLocalizations &l10n);

class PlayerStatisticsModel : public zq::TableModel<StatisticLine>
{
public:
    explicit PlayerStatisticsModel(std::vector<StatisticColumn> columns, QObject *parent = nullptr);

    const std::vector<StatisticColumn> &columnKinds() const { return m_kinds; }

private:
    std::vector<StatisticColumn> m_kinds;
};

} // namespace zq::app
