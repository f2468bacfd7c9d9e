/*
 * Shows the standings of the held tournament as a sortable table, with the winners, the player
 * count and the registration state above it and a floating button for the player options. build()
 * makes the widgets once; render() then takes the current detail from the application state, keeps
 * it in m_shown and chooses between the states of showStateBefore(), an empty notice and
 * showTable(). _showPlayerOptions() is a coroutine that decides from m_shown and not from the live
 * state, so the options match what is on screen. m_sheetOpen keeps a second sheet from opening
 * while the first is up.
 */
#include "app/tournament-view/tournament_players_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/providers/player_names.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "app/tournament-view/standings/player_options_sheet.h"
#include "app/tournament-view/standings/players_table_model.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/floating_button.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/table_cell_delegate.h"
#include "toolkit/ui/table_columns.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;

namespace {

// The narrowest each column is drawn, whatever its content.
int leastWidthOf(PlayersColumn column)
{
    // These are floors and not fixed widths: a Name column fitted at 90 is widened to 120, one
    // fitted at 200 is left alone.
    switch (column) {
    case PlayersColumn::Name:
        return 120;
    case PlayersColumn::MatchCount:
    case PlayersColumn::Trend:
        return 50;
    case PlayersColumn::Ratio:
        return 45;
    case PlayersColumn::Payment:
    case PlayersColumn::Residue:
        return 60;
    default:
        return 40;
    }
}

// Whether the signed-in user is among the registered players: `players`
// read from the text form of each id, an unreadable one matching nobody.
bool isRegistered(const TournamentDetail &detail, qint64 userId)
{
    const Json *players = detail.value(tournament_keys::players);
    if (!players || !players->is_array())
        return false;
    for (const Json &item : *players) {
        // Unreadable ids become -1 and not 0, because _showPlayerOptions() passes 0 when no user
        // id is stored; with 0 here such an entry would count as that user.
        if (zq::json::intFromTextForm(item, -1) == userId)
            return true;
    }
    return false;
}

// Whether `statistics` holds any row, a list's item or an object's value;
// asked without copying them.
bool hasStandings(const TournamentDetail &detail)
{
    const Json *rows = detail.value(tournament_keys::statistics);
    // An empty list or object gives false, and so does a plain number or string, which cannot hold
    // rows.
    return rows && (rows->is_array() || rows->is_object()) && !rows->empty();
}

} // namespace

bool winnersLineShown(const TournamentDetail &detail)
{
    // Both conditions must hold: with two winners but `close_tournament` at 0 the line stays
    // hidden.
    return !detail.listOrObjectValues(tournament_keys::winners).empty()
        && detail.equalsInteger(tournament_keys::close_tournament, 1);
}

TournamentPlayersPage::TournamentPlayersPage(QWidget *parent)
    : HeldTournamentPage(parent)
{
    setObjectName(QStringLiteral("tournament_players_page"));
}

TournamentPlayersPage::~TournamentPlayersPage() = default;

void TournamentPlayersPage::build()
{
    // The scaffold is the sign that the widgets exist; later calls only redraw and so keep the
    // table with its sort and scroll position.
    if (m_scaffold) {
        render();
        return;
    }
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    m_winners = new QWidget;
    auto *winnersRow = new QHBoxLayout(m_winners);
    winnersRow->setContentsMargins(0, 0, 0, 0);
    auto *trophy = new QLabel;
    trophy->setPixmap(zq::icon(QStringLiteral("emoji_events"), 22, zq::Theme::light().tableTrophy)
                          .pixmap(zq::textIconSize(22)));
    m_winnersText = new QLabel;
    m_winnersText->setObjectName(QStringLiteral("winners_line"));
    m_winnersText->setWordWrap(true);
    m_winnersText->setTextFormat(Qt::PlainText);
    QFont bold = m_winnersText->font();
    bold.setBold(true);
    m_winnersText->setFont(bold);
    winnersRow->addWidget(trophy, 0, Qt::AlignTop);
    winnersRow->addWidget(m_winnersText, 1);
    column->addWidget(m_winners);

    m_header = new QLabel;
    m_header->setObjectName(QStringLiteral("players_count_header"));
    m_header->setFont(zq::Theme::sized(zq::Theme::kHeadingPoints, QFont::Bold));
    column->addWidget(m_header);

    m_registration = new QLabel;
    m_registration->setObjectName(QStringLiteral("registration_line"));
    m_registration->setWordWrap(true);
    column->addWidget(m_registration);

    m_table = new QTableView;
    m_table->setItemDelegate(new zq::TableCellDelegate(m_table));
    m_table->setObjectName(QStringLiteral("players_table"));
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    // Scrolling by pixels keeps wide columns from jumping past whole, as they would when scrolling
    // item by item.
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    zq::Theme::setLook(m_table->horizontalHeader(), zq::Theme::Look::TableHeader);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->horizontalHeader()->setHighlightSections(false);
    column->addWidget(m_table, 1);

    // The content sits in the load view and that in the scaffold, so the floating button belongs
    // to the page and not to the table and can stay over the empty notice.
    m_view = new zq::LoadStateView(content);
    m_scaffold = new zq::Scaffold;
    m_scaffold->setBody(m_view);
    m_options = new zq::FloatingButton(QStringLiteral("more_vert"));
    m_options->setObjectName(QStringLiteral("player_options_button"));
    connect(m_options, &zq::FloatingButton::clicked, this, [this] { _showPlayerOptions(); });
    m_scaffold->setFloatingButton(m_options);
    setBody(m_scaffold);
    render();
}

QString TournamentPlayersPage::winnersText() const
{
    // isHidden() asks only about the widget itself. isVisible() would also be false while the page
    // is not on screen, and the text could not be read then.
    return m_winners && !m_winners->isHidden() ? m_winnersText->text() : QString();
}

QString TournamentPlayersPage::headerText() const
{
    return m_header ? m_header->text() : QString();
}

QString TournamentPlayersPage::registrationText() const
{
    return m_registration ? m_registration->text() : QString();
}

zq::FloatingButton *TournamentPlayersPage::optionsButton() const
{
    return m_options && !m_options->isHidden() ? m_options.data() : nullptr;
}

void TournamentPlayersPage::setOptionsOffered(bool offered)
{
    if (m_options)
        m_options->setVisible(offered);
}

void TournamentPlayersPage::render()
{
    if (!m_view)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // The name is set at each redraw and not in build(), so that it is in the language current at
    // that moment.
    zq::nameForReaders(m_options, l10n.player_options_button());
    TournamentProvider *state = AppState::tournamentOf(this);
    // m_shown shares ownership of the JSON, so it stays alive for _showPlayerOptions() even when
    // the state has moved on to another detail.
    m_shown = state ? state->tournament() : nullptr;
    const TournamentDetail detail(m_shown.get());

    // This test comes first because a missing detail has no standings either, and would otherwise
    // be shown as a tournament without players.
    if (showStateBefore(m_shown)) {
        setOptionsOffered(false);
    } else if (!hasStandings(detail)) {
        m_content = Content::NoPlayers;
        setOptionsOffered(true);
        m_view->showEmpty(l10n.no_players_yet());
    } else {
        m_content = Content::Table;
        setOptionsOffered(true);
        showTable(detail);
        m_view->showContent();
    }
}

void TournamentPlayersPage::showTable(const TournamentDetail &detail)
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // One read gives columns, rows and flags together, so the lines above the table and the table
    // itself describe the same detail.
    PlayersTable table = readPlayersTable(detail);

    const bool winnersShown = winnersLineShown(detail);
    m_winners->setVisible(winnersShown);
    if (winnersShown) {
        m_winnersText->setText(winnersLine(detail.listOrObjectValues(tournament_keys::winners),
            detail.listOrObjectValues(tournament_keys::statistics), l10n));
    }

    // The rows are counted here because they are moved into the model further down.
    const qint64 count = qint64(table.rows.size());
    const qint64 maxPlayers = detail.integerOr("max_players", 0);
    // Only a limit of at least 1 is shown: 12 players with a limit of 16 give "12 / 16", with a
    // limit of 0 or none just "12".
    const QString counted = maxPlayers >= 1 ? QStringLiteral("%1 / %2").arg(count).arg(maxPlayers)
                                            : QString::number(count);
    m_header->setText(l10n.players_count_header(counted));

    QString registration = l10n.registration_status(
        table.flags.registrationOpen ? l10n.registration_open() : l10n.registration_closed());
    // With registration open, 16 of 16 players get the note about the limit and 15 of 16 do not;
    // once registration is closed it is left out even at 16 of 16.
    if (table.flags.registrationOpen && maxPlayers >= 1 && count >= maxPlayers)
        registration += l10n.registration_max_players_reached();
    m_registration->setText(registration + QLatin1Char('.'));

    if (!m_model || m_model->columnKinds() != table.columns) {
        PlayersTableModel *previous = m_model;
        m_model = new PlayersTableModel(table.columns, this);
        m_table->setModel(m_model);
        // A new set of columns starts in the server's order.
        m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        // Enabling sorts at once by the indicator's section, so the indicator had to be cleared
        // before this call.
        m_table->setSortingEnabled(true);
        delete previous;
    }
    // The move empties only the rows; `table.columns` is still whole and is read in the loop
    // below.
    m_model->setRows(std::move(table.rows));
    zq::fitColumnsToContents(m_table);
    for (int i = 0; i < int(table.columns.size()); ++i) {
        const int least = leastWidthOf(table.columns[std::size_t(i)]);
        if (m_table->columnWidth(i) < least)
            m_table->setColumnWidth(i, least);
    }
}

zq::ScreenTask TournamentPlayersPage::_showPlayerOptions()
{
    // A click while the sheet is up is ignored, as is one before any detail has been drawn.
    if (m_sheetOpen || !m_shown)
        co_return;
    // The decision is taken once, from the detail the page shows now.
    const std::shared_ptr<Json> shown = m_shown;
    // `shown` lives in the coroutine's frame and keeps the JSON alive for `detail`, even if a
    // redraw replaces m_shown during the wait.
    const TournamentDetail detail(shown.get());
    const qint64 userId = zq::Preferences::instance().getInt(preference_keys::user_id).value_or(0);
    const bool registered = isRegistered(detail, userId);
    const bool paymentDisplay = detail.equalsInteger("payment_display", 1);

    m_sheetOpen = true;
    // Clears the flag on each way out of the coroutine, so an early end cannot leave the button
    // dead. The QPointer is null once the page is gone, and then nothing is written.
    struct Closed
    {
        QPointer<TournamentPlayersPage> page;
        ~Closed()
        {
            if (page)
                page->m_sheetOpen = false;
        }
    } closed{this};
    // The coroutine rests here until the sheet closes; an empty result means that no option was
    // chosen and no page is opened.
    const std::optional<PlayerOption> chosen
        = co_await showPlayerOptionsSheet(this, registered, paymentDisplay);
    if (chosen)
        pushPlayerOptionPage(this, createPlayerOptionPage(*chosen));
}

} // namespace zq::app
