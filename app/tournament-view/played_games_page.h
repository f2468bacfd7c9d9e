// The played games: the fourth page of the main page. Every match of the
// current tournament that has a score, newest first, narrowed to one
// player's matches by the filter; organisers correct a score from here while
// the tournament runs.
//
// The page fetches nothing: it watches the application's tournament state
// and redraws from the detail it holds, keeping its list view (and its
// scroll position). The filter is one stored value for every tournament
// (`selected_player_filter`).
#pragma once

#include <QtCore/QtGlobal>

#include "app/tournament-view/standings/held_tournament_page.h"

class QLabel;
class QListView;
namespace zq {
class DropDown;
} // namespace zq

namespace zq::app {

class PlayedGameDelegate;
class PlayedGamesModel;
class TournamentProvider;

class PlayedGamesPage : public PlayerFilterPage
{
    Q_OBJECT

public:
    explicit PlayedGamesPage(QWidget *parent = nullptr);
    ~PlayedGamesPage() override;

    zq::DropDown *playerFilter() const { return m_filter; }
    PlayedGamesModel *model() const { return m_model; }
    QListView *view() const { return m_list; }

    zq::ScreenTask _onPlayerSelected(qint64 playerId) { return choosePlayer(playerId); }
    // Opens the correction of the game in row `row` of the list.
    void editGame(int row);

protected:
    void build() override;

private:
    void render() override;

    QLabel *m_filterLabel = nullptr;
    zq::DropDown *m_filter = nullptr;
    QListView *m_list = nullptr;
    PlayedGamesModel *m_model = nullptr;
    PlayedGameDelegate *m_delegate = nullptr;
};

} // namespace zq::app
