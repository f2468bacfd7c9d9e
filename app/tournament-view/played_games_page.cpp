#include "app/tournament-view/played_games_page.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "app/tournament-mgmt/edit_match_result_page.h"
#include "app/tournament-view/standings/played_game_delegate.h"
#include "app/tournament-view/standings/played_games_model.h"
#include "app/tournament-view/standings/saved_player_filter.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/row_list.h"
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
    filterRow->row()->addWidget(m_filterLabel);
    filterRow->row()->addWidget(m_filter, 1);
    column->addWidget(filterRow);

    m_model = new PlayedGamesModel(this);
    m_delegate = new PlayedGameDelegate(this);
    connect(m_delegate, &PlayedGameDelegate::editRequested, this, &PlayedGamesPage::editGame);
    auto *list = new zq::RowList;
    m_list = list;
    m_list->setObjectName(QStringLiteral("played_games_list"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setItemDelegate(m_delegate);
    m_list->setModel(m_model);
    // Enter on the current game, or a screen reader's action on a game, edits
    // it, as a press on its pencil does.
    list->setOpen([this](const QModelIndex &index) { editGame(index.row()); });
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
    zq::nameForReaders(m_list, l10n.matches_played_title());
    zq::labelFor(m_filterLabel, m_filter, l10n.filter_by_player_label());
    QList<zq::DropDownEntry> filters = {{l10n.filter_no_filter(), qint64(0), {}}};
    for (const PlayerFilterEntry &entry : played.players)
        filters.append({entry.name, entry.playerId, {}});
    m_filter->setValues(filters);
    m_filter->setValue(played.filterId);
    // The game the focus comes back to stays the current one (a correction's
    // reload lays the list anew).
    const QModelIndex before = m_list->currentIndex();
    const qint64 current = before.isValid() ? m_model->game(before.row()).matchNumber : 0;
    m_model->setGames(std::move(played.games), played.singles, played.editAllowed);
    for (int row = 0; current && row < m_model->rowCount(); ++row) {
        if (m_model->game(row).matchNumber == current) {
            m_list->setCurrentIndex(m_model->index(row, 0));
            break;
        }
    }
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
    // The focus comes back to it, however the correction was opened (a
    // screen reader's action leaves the focus where it was).
    m_list->setCurrentIndex(m_model->index(row, 0));
    m_list->setFocus(Qt::OtherFocusReason);
    // Nobody waits: the correction closes itself, and the reload after it
    // redraws this list.
    auto shown = navigator->push(new EditMatchResultPage(m_model->game(row).record));
    Q_UNUSED(shown);
}

} // namespace zq::app
