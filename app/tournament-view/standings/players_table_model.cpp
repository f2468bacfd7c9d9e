/*
 * Turns a tournament's detail into the columns and rows of the standings table, and each column
 * kind into the functions that draw and order its cells. readPlayersTable settles the flags first,
 * because they choose both the columns and the way the rows are numbered. The rows are plain
 * values filled in one pass over the standings, and the cells later read those rows without going
 * back to the detail. Headings and trend texts look up the current catalogue each time they are
 * asked for, so a model built in one language can answer in another.
 */
#include "app/tournament-view/standings/players_table_model.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/l10n/app_localizations.h"
#include "app/providers/statistics_row.h"
#include "app/providers/tournament_detail.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;

namespace {

using Column = zq::TableModel<PlayersTableRow>::Column;

// Gathers the ids under `key`, whether they come as a list or as the values of an object. An entry
// that is no integer is skipped and leaves the others untouched.
QSet<qint64> idsOf(const TournamentDetail &detail, std::string_view key)
{
    QSet<qint64> ids;
    for (const Json &item : detail.listOrObjectValues(key)) {
        if (const auto id = zq::json::integer64(item))
            ids.insert(*id);
    }
    return ids;
}

// The trend entries by player id as the server writes the key: one search
// of the object, not one per row.
std::unordered_map<std::string_view, const Json *> trendsByKey(const TournamentDetail &detail)
{
    // Neither keys nor entries are copied: the views and pointers lead into the detail's own
    // object. The map may be used only while that object lives unchanged, which is why buildRows
    // keeps it local.
    std::unordered_map<std::string_view, const Json *> byKey;
    const Json *trends = detail.value(tournament_keys::trend);
    // With no trend object there is nothing to search, and trendOf then answers 0 for every
    // player.
    if (!trends || !trends->is_object())
        return byKey;
    byKey.reserve(trends->size());
    for (const auto &[key, entry] : trends->get_ref<const Json::object_t &>())
        byKey.emplace(key, &entry);
    return byKey;
}

// Player 42 is found under the text "42", so the server's key has to be written the way
// std::to_string writes it. A player without an entry counts as unchanged.
qint64 trendOf(const std::unordered_map<std::string_view, const Json *> &trends, qint64 playerId)
{
    const auto entry = trends.find(std::to_string(playerId));
    return entry != trends.end() ? zq::json::integerOr(*entry->second, "trend", 0) : 0;
}

// Dereferenced without a test: a current catalogue has to exist before a heading or a trend text
// is asked for.
const AppLocalizations &catalogue()
{
    return *AppLocalizations::current();
}

// What the text cells of a row have in common: blue for the special group,
// underlined for the signed-in user, orange behind a winner.
QVariant textCell(const PlayersTableRow &row, int role, const QString &text, bool numeric)
{
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::TextAlignmentRole:
        // Sent as an int, the form in which Qt's views read the alignment role.
        return int((numeric ? Qt::AlignRight : Qt::AlignLeading) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // An invalid QVariant leaves the colour to the view, so only the special group departs
        // from the default.
        return row.special ? QVariant(QBrush(zq::Theme::light().primary)) : QVariant();
    case Qt::FontRole:
        if (row.currentUser) {
            QFont font;
            font.setUnderline(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

// Columns that draw their own cells end in this function too, which carries the winner's fill
// across the whole row. For another role, or a row that did not win, it answers with an invalid
// QVariant.
QVariant background(const PlayersTableRow &row, int role)
{
    if (role == Qt::BackgroundRole && row.winner)
        return QBrush(zq::Theme::light().winnerFill);
    return {};
}

// The arrows of the trend cells, drawn once per model at their first use
// rather than for every cell a view asks for.
struct TrendArrows
{
    const QIcon &up()
    {
        // A null icon means "not drawn yet", so the drawing is put off until the first rising
        // trend is painted.
        if (m_up.isNull())
            m_up = zq::icon(QStringLiteral("arrow_upward"), 16, zq::Theme::light().trendUp);
        return m_up;
    }
    const QIcon &down()
    {
        if (m_down.isNull())
            m_down = zq::icon(QStringLiteral("arrow_downward"), 16, zq::Theme::light().trendDown);
        return m_down;
    }

private:
    QIcon m_up;
    QIcon m_down;
};

// Joins the heading, the cell function and the less-than of one kind. The comparisons work on the
// fields of the row and not on the shown text, so 9 matches come before 10, and a count marked
// with " !" is still compared as a number.
Column columnFor(PlayersColumn kind)
{
    auto heading = [kind] { return columnHeading(kind, catalogue()); };
    // Wraps a getter into a cell function with the common text look. The getter runs for every
    // role but the background, even for one that ignores the text, so it should stay cheap.
    auto text = [](auto value, bool numeric) {
        return [value, numeric](const PlayersTableRow &row, int role) -> QVariant {
            if (role == Qt::BackgroundRole)
                return background(row, role);
            return textCell(row, role, value(row), numeric);
        };
    };
    switch (kind) {
    case PlayersColumn::Order:
        return Column(heading,
            text([](const PlayersTableRow &r) { return QString::number(r.order); }, true),
            [](const PlayersTableRow &a, const PlayersTableRow &b) { return a.order < b.order; });
    case PlayersColumn::State:
        return Column(
            heading,
            [heading](const PlayersTableRow &row, int role) -> QVariant {
                if (role == Qt::CheckStateRole)
                    return row.active ? Qt::Checked : Qt::Unchecked;
                // The cell shows only its tick: a screen reader names it by
                // its column and tells the tick as its state.
                if (role == Qt::AccessibleTextRole)
                    return heading();
                // The display role ends here as well and gets nothing, which keeps the cell free
                // of text beside its tick.
                return background(row, role);
            },
            [](const PlayersTableRow &a, const PlayersTableRow &b) { return a.active < b.active; });
    case PlayersColumn::Name:
        return Column(heading, text([](const PlayersTableRow &r) { return r.name; }, false),
            [](const PlayersTableRow &a, const PlayersTableRow &b) {
                // Compares by the rules of the user's locale instead of by character codes, so
                // accented letters are placed where a reader expects them.
                return a.name.localeAwareCompare(b.name) < 0;
            });
    case PlayersColumn::MatchCount:
        return Column(heading,
            text([](const PlayersTableRow &r) { return matchCountText(r); }, true),
            [](const PlayersTableRow &a, const PlayersTableRow &b) { return a.games < b.games; });
    case PlayersColumn::Won:
        return Column(heading,
            text([](const PlayersTableRow &r) { return QString::number(r.won); }, true),
            [](const PlayersTableRow &a, const PlayersTableRow &b) { return a.won < b.won; });
    case PlayersColumn::Lost:
        return Column(heading,
            text([](const PlayersTableRow &r) { return QString::number(r.lost); }, true),
            [](const PlayersTableRow &a, const PlayersTableRow &b) { return a.lost < b.lost; });
    case PlayersColumn::Ratio:
        // Shown with two decimals but compared in full: 0.656 and 0.664 both read 0.66 and still
        // have a fixed order.
        return Column(heading,
            text([](const PlayersTableRow &r) { return QString::number(r.ratio, 'f', 2); }, true),
            [](const PlayersTableRow &a, const PlayersTableRow &b) { return a.ratio < b.ratio; });
    case PlayersColumn::Trend:
        // The arrows sit behind a shared pointer because the cell function is const when called,
        // yet fills them at first use. Copies of the function then share one pair of icons.
        return Column(
            heading,
            [arrows = std::make_shared<TrendArrows>()](
                const PlayersTableRow &row, int role) -> QVariant {
                switch (role) {
                case Qt::DisplayRole:
                    return trendText(row.trend, catalogue());
                case Qt::DecorationRole:
                    if (row.trend > 0)
                        return arrows->up();
                    if (row.trend < 0)
                        return arrows->down();
                    return {};
                case Qt::TextAlignmentRole:
                    // The no-change symbol stands alone and is centred; a number goes to the
                    // right, beside its arrow.
                    return int(
                        (row.trend == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
                default:
                    return background(row, role);
                }
            },
            [](const PlayersTableRow &a, const PlayersTableRow &b) { return a.trend < b.trend; });
    case PlayersColumn::Payment:
        return Column(
            heading,
            [heading](const PlayersTableRow &row, int role) -> QVariant {
                if (role == Qt::DisplayRole)
                    return row.paid ? QStringLiteral("\u2713") : QString();
                // The cell shows a mark or nothing: a screen reader names it
                // by its column, with the mark where it shows.
                if (role == Qt::AccessibleTextRole)
                    return row.paid ? heading() + QStringLiteral(" \u2713") : heading();
                if (role == Qt::TextAlignmentRole)
                    return int(Qt::AlignCenter);
                return background(row, role);
            },
            [](const PlayersTableRow &a, const PlayersTableRow &b) { return a.paid < b.paid; });
    case PlayersColumn::Residue:
        return Column(heading,
            text([](const PlayersTableRow &r) { return QString::number(r.rest); }, true),
            [](const PlayersTableRow &a, const PlayersTableRow &b) { return a.rest < b.rest; });
    }
    // Reached only by a value outside the enumeration. As the switch has no default, a compiler
    // can warn when a new kind is not handled.
    return Column(heading, {});
}

// Keeps the order of `kinds`; columnOf relies on it when it takes a position in that list for a
// column number.
std::vector<Column> columnsFor(const std::vector<PlayersColumn> &kinds)
{
    std::vector<Column> columns;
    columns.reserve(kinds.size());
    for (PlayersColumn kind : kinds)
        columns.push_back(columnFor(kind));
    return columns;
}

} // namespace

PlayersTableFlags PlayersTableFlags::of(const TournamentDetail &detail)
{
    PlayersTableFlags flags;
    flags.registrationOpen = detail.equalsInteger(tournament_keys::open_registration, 1);
    flags.paymentDisplay = detail.equalsInteger("payment_display", 1);
    // The test is for "not 0" and not for "is 1", which is what shows the column when the setting
    // is absent.
    flags.residueShown = !detail.equalsInteger("announce_round_end", 0);
    return flags;
}

std::vector<PlayersColumn> buildColumns(const PlayersTableFlags &flags)
{
    // Closed registration with payment and residue gives 3 + 5 + 1 + 1 = 10 columns; open
    // registration with neither gives these three alone.
    std::vector<PlayersColumn> columns{
        PlayersColumn::Order, PlayersColumn::State, PlayersColumn::Name};
    if (!flags.registrationOpen) {
        columns.insert(columns.end(),
            {PlayersColumn::MatchCount, PlayersColumn::Won, PlayersColumn::Lost,
                PlayersColumn::Ratio, PlayersColumn::Trend});
    }
    if (flags.paymentDisplay)
        columns.push_back(PlayersColumn::Payment);
    if (flags.residueShown)
        columns.push_back(PlayersColumn::Residue);
    return columns;
}

std::vector<PlayersTableRow> buildRows(
    const TournamentDetail &detail, const PlayersTableFlags &flags)
{
    // The id sets and trends are read once, before the loop, so each row costs a few lookups and
    // no new search through the detail.
    const QSet<qint64> winners = idsOf(detail, tournament_keys::winners);
    const QSet<qint64> special = idsOf(detail, tournament_keys::special_group);
    const QSet<qint64> paid = idsOf(detail, tournament_keys::payment_done);
    const auto trends = trendsByKey(detail);
    // Without the setting the limit is 0, and no count of 0 or more falls below it.
    const qint64 minimumMatches = detail.integerOr("minimum_matches", 0);
    const qint64 currentUser = detail.currentUserId();

    const QList<StatisticsRow> standings = StatisticsRow::listOf(detail);
    std::vector<PlayersTableRow> rows;
    rows.reserve(std::size_t(standings.size()));
    int rank = 0;
    // This starting value is never compared, since the first row takes the rows.empty() branch.
    double previousRatio = 0;
    for (const StatisticsRow &standing : standings) {
        PlayersTableRow row;
        row.playerId = standing.playerId();
        row.ratio = standing.ratio();
        if (flags.registrationOpen) {
            // The row is not in the list yet, so the size is the number of rows before it: 0 + 1
            // for the first.
            row.order = int(rows.size()) + 1;
        } else {
            // Only the row above counts: equal ratios further apart rank apart.
            if (rows.empty() || row.ratio != previousRatio)
                ++rank;
            // Ratios of 0.8, 0.8, 0.5, 0.8 rank 1, 1, 2, 3. The comparison is exact, so ratios
            // that merely look equal at two decimals get different ranks.
            row.order = rank;
        }
        previousRatio = row.ratio;
        row.active = standing.isActive();
        row.name = standing.displayName();
        row.games = standing.games();
        row.belowMinimum = row.games < minimumMatches;
        row.won = standing.won();
        row.lost = standing.lost();
        row.trend = trendOf(trends, row.playerId);
        row.paid = paid.contains(row.playerId);
        row.rest = standing.rest();
        row.special = special.contains(row.playerId);
        row.currentUser = row.playerId == currentUser;
        row.winner = winners.contains(row.playerId);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The flags are read once and kept in the table, so that its columns and its numbering rest on the
// same settings.
PlayersTable readPlayersTable(const TournamentDetail &detail)
{
    PlayersTable table;
    table.flags = PlayersTableFlags::of(detail);
    table.columns = buildColumns(table.flags);
    table.rows = buildRows(detail, table.flags);
    return table;
}

QString trendText(qint64 trend, const AppLocalizations &l10n)
{
    if (trend == 0)
        return l10n.trend_no_change_symbol();
    // The arrow tells the direction; the number goes without its sign.
    return QString::number(trend > 0 ? trend : -trend);
}

QString matchCountText(const PlayersTableRow &row)
{
    // With a minimum of 5, a player with 3 matches reads "3 !" and one with 5 reads "5".
    const QString games = QString::number(row.games);
    return row.belowMinimum ? games + QStringLiteral(" !") : games;
}

QString columnHeading(PlayersColumn column, const AppLocalizations &l10n)
{
    switch (column) {
    case PlayersColumn::Order:
        return l10n.col_order();
    case PlayersColumn::State:
        return l10n.col_state();
    case PlayersColumn::Name:
        return l10n.col_name();
    case PlayersColumn::MatchCount:
        return l10n.col_match_count();
    case PlayersColumn::Won:
        return l10n.col_won();
    case PlayersColumn::Lost:
        return l10n.col_lost();
    case PlayersColumn::Ratio:
        return l10n.col_ratio();
    case PlayersColumn::Trend:
        return l10n.col_trend();
    case PlayersColumn::Payment:
        return l10n.col_payment();
    case PlayersColumn::Residue:
        return l10n.col_residue();
    }
    return {};
}

// The base class is constructed before m_kinds, so columnsFor still sees the full list; only
// afterwards is the vector moved into the member.
PlayersTableModel::PlayersTableModel(std::vector<PlayersColumn> columns, QObject *parent)
    : zq::TableModel<PlayersTableRow>(columnsFor(columns), parent)
    , m_kinds(std::move(columns))
{ }

int PlayersTableModel::columnOf(PlayersColumn kind) const
{
    // While registration is open the table has no Trend column, for example, so asking for it
    // gives -1. Test for that before using the result as an index.
    const auto it = std::find(m_kinds.begin(), m_kinds.end(), kind);
    return it == m_kinds.end() ? -1 : int(it - m_kinds.begin());
}

} // namespace zq::app
