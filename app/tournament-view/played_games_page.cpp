#include "app/tournament-view/played_games_page.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "app/state/app_state.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/services/preference_keys.h"
#include "app/tournament-mgmt/edit_match_result_page.h"
#include "app/tournament-view/standings/played_game_delegate.h"
#include "app/tournament-view/standings/played_games_model.h"
#include "app/tournament-view/standings/saved_player_filter.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/row_or_column.h"

namespace zq::app {

using zq::json::Json;

PlayedGamesPage::PlayedGamesPage(QWidget *parent)
    : PlayerFilterPage(preference_keys::selected_player_filter, parent)
{
    setObjectName(QStringLiteral("played_games_page"));
}

PlayedGamesPage::~PlayedGamesPage() = default;

void PlayedGamesPage::build()
{
    if (m_view) {
        render();
        return;
    }
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(4);

    // The label beside the drop-down, or above it where the row is too
    // narrow for both as wide as they ask (a large text size).
    auto *filterRow = new zq::RowOrColumn(zq::RowOrColumn::Room::Asked);
    filterRow->row()->setContentsMargins(12, 0, 12, 0);
    filterRow->row()->setSpacing(column->spacing());
    m_filterLabel = new QLabel;
    QFont bold = m_filterLabel->font();
    bold.setBold(true);
    m_filterLabel->setFont(bold);
    m_filterLabel->setWordWrap(true);
    m_filter = new zq::DropDown;
    m_filter->setObjectName(QStringLiteral("played_games_filter"));
    connect(m_filter, &zq::DropDown::valueChosen, this, [this](const QVariant &value) {
        if (value.isValid())
            _onPlayerSelected(value.toLongLong());
    });
    m_filterLabel->setBuddy(m_filter);
    filterRow->row()->addWidget(m_filterLabel);
    filterRow->row()->addWidget(m_filter, 1);
    column->addWidget(filterRow);

    m_model = new PlayedGamesModel(this);
    m_delegate = new PlayedGameDelegate(this);
    connect(m_delegate, &PlayedGameDelegate::editRequested, this, &PlayedGamesPage::editGame);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("played_games_list"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setItemDelegate(m_delegate);
    m_list->setModel(m_model);
    // Enter on the current game edits it, as a press on its pencil does.
    zq::openRowsWithEnter(m_list, [this](const QModelIndex &index) { editGame(index.row()); });
    column->addWidget(m_list, 1);

    m_view = new zq::LoadStateView(content);
    setBody(m_view);
    render();
}

void PlayedGamesPage::render()
{
    if (!m_view)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    TournamentProvider *state = AppState::tournamentOf(this);
    const std::shared_ptr<Json> held = state ? state->tournament() : nullptr;
    if (showStateBefore(held))
        return;
    // From the holder, so that each game shares its match with the detail.
    const TournamentDetail detail{std::shared_ptr<const Json>(held)};
    PlayedGames played = readPlayedGames(detail, m_selectedPlayerId);
    if (played.nothingPlayed) {
        m_content = Content::NothingPlayed;
        m_view->showEmpty(l10n.no_matches_played_yet());
        return;
    }

    m_filterLabel->setText(l10n.filter_by_player_label());
    // The list the focus comes back to from a game's correction.
    m_list->setAccessibleName(l10n.matches_played_title());
    m_filter->setAccessibleName(l10n.filter_by_player_label());
    m_filter->clearValues();
    m_filter->addValue(l10n.filter_no_filter(), qint64(0));
    for (const PlayerFilterEntry &entry : played.players)
        m_filter->addValue(entry.name, entry.playerId);
    m_filter->setValue(played.filterId);
    m_model->setGames(std::move(played.games), played.singles, played.editAllowed);
    m_content = Content::List;
    m_view->showContent();
}

void PlayedGamesPage::editGame(int row)
{
    if (!m_model || row < 0 || row >= m_model->rowCount() || !m_model->editAllowed())
        return;
    zq::Navigator *navigator = zq::Navigator::of(this);
    if (!navigator)
        return;
    // Nobody waits: the correction closes itself, and the reload after it
    // redraws this list.
    auto shown = navigator->push(new EditMatchResultPage(m_model->game(row).record));
    Q_UNUSED(shown);
}

} // namespace zq::app
