// The standings table of the players page: which columns it has, one row per
// standings row of the detail, and the model a Qt view shows them by.
//
// Reading the detail into rows is a plain function (readPlayersTable), so the
// table can be built, and measured, without a screen.
#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <vector>

#include "toolkit/ui/table_model.h"

namespace zq::app {

class AppLocalizations;
class TournamentDetail;

enum class PlayersColumn {
    Order,
    State,
    Name,
    MatchCount,
    Won,
    Lost,
    Ratio,
    Trend,
    Payment,
    Residue
};

// The settings that choose the columns.
struct PlayersTableFlags
{
    // `open_registration` is the integer 1.
    bool registrationOpen = false;
    // `payment_display` is the integer 1.
    bool paymentDisplay = false;
    // `announce_round_end` is anything but the integer 0, absent included.
    bool residueShown = true;

    static PlayersTableFlags of(const TournamentDetail &detail);
    bool operator==(const PlayersTableFlags &) const = default;
};

struct PlayersTableRow
{
    qint64 playerId = 0;
    // While registration is open the running number; once it is closed the
    // rank: equal neighbours in ratio share it, and ranks have no gaps.
    int order = 0;
    bool active = false;
    QString name;
    qint64 games = 0;
    // Fewer matches than a winner must have played.
    bool belowMinimum = false;
    qint64 won = 0;
    qint64 lost = 0;
    double ratio = 0;
    // The change in the ranking: up when positive.
    qint64 trend = 0;
    bool paid = false;
    qint64 rest = 0;
    bool special = false;
    bool currentUser = false;
    bool winner = false;
};

struct PlayersTable
{
    PlayersTableFlags flags;
    std::vector<PlayersColumn> columns;
    std::vector<PlayersTableRow> rows;
};

// The columns, in order: order, state and name always; the counts, ratio and
// trend once registration is closed; payment and residue when enabled.
std::vector<PlayersColumn> buildColumns(const PlayersTableFlags &flags);

// One row per standings row, in the server's order. Membership of the
// winners, the special group and the paid players is integer equality with
// the row's id; each of those lists, and `statistics`, may also arrive as an
// object of values.
std::vector<PlayersTableRow> buildRows(
    const TournamentDetail &detail, const PlayersTableFlags &flags);

PlayersTable readPlayersTable(const TournamentDetail &detail);

// The text of a trend cell: the number without its sign beside an arrow, or
// the no-change symbol for 0.
QString trendText(qint64 trend, const AppLocalizations &l10n);
// The match count, " !" after it below the minimum.
QString matchCountText(const PlayersTableRow &row);

// The heading of a column in the catalogue's language.
QString columnHeading(PlayersColumn column, const AppLocalizations &l10n);

class PlayersTableModel : public zq::TableModel<PlayersTableRow>
{
public:
    explicit PlayersTableModel(std::vector<PlayersColumn> columns, QObject *parent = nullptr);

    const std::vector<PlayersColumn> &columnKinds() const { return m_kinds; }
    // The column of `kind`, or -1 when the table does not have it.
    int columnOf(PlayersColumn kind) const;

private:
    std::vector<PlayersColumn> m_kinds;
};

} // namespace zq::app
