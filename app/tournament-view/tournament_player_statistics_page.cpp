/*
 * Draws one chosen player's statistics against the other players of the standings, from the
 * tournament detail that the application state already holds. build() makes the widgets once and
 * then calls render(), which lets showStateBefore() take the page first and passes the detail to
 * showPlayer() only when that returns false. showPlayer() settles the selected id, fills the
 * drop-down and feeds the rows to a table model that is replaced only when the set of columns
 * changes. A pick in the drop-down goes through _onPlayerChanged() to choosePlayer().
 */
#include "app/tournament-view/tournament_player_statistics_page.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/providers/statistics_row.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "app/tournament-view/standings/player_statistics_model.h"
#include "app/tournament-view/standings/saved_player_filter.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/table_cell_delegate.h"
#include "toolkit/ui/table_columns.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;

namespace {

// Gives the floor applied after the columns are fitted to their contents: a Total column fitted at
// 38 is widened to 50, while one fitted at 72 keeps its 72.
int leastWidthOf(StatisticColumn column)
{
    switch (column) {
    case StatisticColumn::Player:
        return 120;
    case StatisticColumn::Total:
        return 50;
    default:
        return 60;
    }
}

// The registered players' ids in their order, each from its text form
// (unreadable: 0).
QList<qint64> registeredIds(const TournamentDetail &detail)
{
    QList<qint64> ids;
    for (const Json &item : detail.listOrObjectValues(tournament_keys::players))
        ids.append(zq::json::intFromTextForm(item, 0));
    return ids;
}

} // namespace

TournamentPlayerStatisticsPage::TournamentPlayerStatisticsPage(QWidget *parent)
    : PlayerFilterPage(preference_keys::zenqua_filter_results, parent)
{
    setObjectName(QStringLiteral("tournament_player_statistics_page"));
}

TournamentPlayerStatisticsPage::~TournamentPlayerStatisticsPage() = default;

void TournamentPlayerStatisticsPage::build()
{
    // A repeated call finds the widgets in place and only redraws, so the table and the signal
    // connection are not made twice.
    if (m_view) {
        render();
        return;
    }
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    m_prompt = new QLabel;
    column->addWidget(m_prompt);
    m_choice = new zq::DropDown;
    m_choice->setObjectName(QStringLiteral("statistics_player_choice"));
    // An invalid value would convert to player id 0, so it is dropped before it reaches the
    // choice.
    connect(m_choice, &zq::DropDown::valueChosen, this, [this](const QVariant &value) {
        if (value.isValid())
            _onPlayerChanged(value.toLongLong());
    });
    column->addWidget(m_choice);

    m_heading = new QLabel;
    m_heading->setObjectName(QStringLiteral("statistics_heading"));
    // The heading contains a player's name; plain text keeps angle brackets in it from being read
    // as markup.
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    column->addWidget(m_heading);

    m_table = new QTableView;
    m_table->setItemDelegate(new zq::TableCellDelegate(m_table));
    m_table->setObjectName(QStringLiteral("statistics_table"));
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    zq::Theme::setLook(m_table->horizontalHeader(), zq::Theme::Look::TableHeader);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->horizontalHeader()->setHighlightSections(false);
    column->addWidget(m_table, 1);

    m_view = new zq::LoadStateView(content);
    setBody(m_view);
    render();
}

QString TournamentPlayerStatisticsPage::headingText() const
{
    // The label keeps its last text while another state is shown, so it is handed out only in the
    // Table state.
    return m_content == Content::Table ? m_heading->text() : QString();
}

void TournamentPlayerStatisticsPage::render()
{
    if (!m_view)
        return;
    TournamentProvider *state = AppState::tournamentOf(this);
    // The shared pointer keeps the JSON alive for the whole redraw, since TournamentDetail is
    // given only a raw pointer to it.
    const std::shared_ptr<Json> held = state ? state->tournament() : nullptr;
    if (!showStateBefore(held))
        showPlayer(TournamentDetail(held.get()));
}

void TournamentPlayerStatisticsPage::showPlayer(const TournamentDetail &detail)
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    const QList<qint64> registered = registeredIds(detail);
    // A choice from another tournament falls back to the first registered
    // player; the stored value stays until the user chooses.
    if (!registered.contains(m_selectedPlayerId))
        m_selectedPlayerId = registered.isEmpty() ? 0 : registered.first();
    const QList<StatisticsRow> standings = StatisticsRow::listOf(detail);
    // Each registered player is looked up once: the first row of their id.
    const QHash<qint64, qsizetype> rowOf = firstRowOfPlayers(standings);
    const auto chosenRow = rowOf.constFind(m_selectedPlayerId);
    // There are two ways to have nothing to show: nobody is registered, so the id fell back to 0,
    // or the player is registered but has no row in the standings.
    if (m_selectedPlayerId == 0 || chosenRow == rowOf.cend()) {
        m_content = Content::NoPlayers;
        m_view->showEmpty(l10n.no_players_for_statistics());
        return;
    }
    // This refers into `standings`, so that list has to stay unchanged until the rows are built
    // below.
    const StatisticsRow &chosen = standings[*chosenRow];

    m_prompt->setText(l10n.please_select_a_player());
    zq::labelFor(m_prompt, m_choice, l10n.please_select_a_player());
    QList<zq::DropDownEntry> players;
    // The choices follow the registered players and not the standings: a player 17 without a row
    // still gets an entry, labelled with the number 17.
    for (qint64 id : registered) {
        const auto row = rowOf.constFind(id);
        players.append(
            {row != rowOf.cend() ? standings[*row].displayName() : QString::number(id), id, {}});
    }
    m_choice->setValues(players);
    m_choice->setValue(m_selectedPlayerId);

    m_content = Content::Table;
    m_heading->setText(l10n.statistical_data_for_player(chosen.displayName()));
    m_heading->show();
    const std::vector<StatisticColumn> columns = buildStatisticColumns(statisticsInSingles(detail));
    // The model is kept while its column kinds stay the same, which leaves the header's sort
    // column alone.
    if (!m_model || m_model->columnKinds() != columns) {
        PlayerStatisticsModel *previous = m_model;
        m_model = new PlayerStatisticsModel(columns, this);
        m_table->setModel(m_model);
        // Section -1 means no sort column. It is set before sorting is enabled, because enabling
        // it sorts at once by the indicator's current section.
        m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        m_table->setSortingEnabled(true);
        // The old model goes only after the view has moved to the new one; on the first pass it is
        // null and the delete does nothing.
        delete previous;
    }
    m_model->setRows(buildStatisticRows(detail, standings, chosen));
    zq::fitColumnsToContents(m_table);
    for (int i = 0; i < int(columns.size()); ++i) {
        const int least = leastWidthOf(columns[std::size_t(i)]);
        if (m_table->columnWidth(i) < least)
            m_table->setColumnWidth(i, least);
    }
    m_table->show();
    m_view->showContent();
}

} // namespace zq::app
