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

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QLabel;
class QListView;
namespace zq {
class DropDown;
class LoadStateView;
} // namespace zq

namespace zq::app {

class PlayedGameDelegate;
class PlayedGamesModel;
class TournamentProvider;

class PlayedGamesPage : public zq::Screen
{
    Q_OBJECT

public:
    enum class Content {
        Loading,
        Error,
        NoData,
        NothingPlayed,
        List
    };

    explicit PlayedGamesPage(QWidget *parent = nullptr);
    ~PlayedGamesPage() override;

    Content content() const { return m_content; }
    QString messageText() const;
    qint64 selectedPlayerId() const { return m_selectedPlayerId; }
    zq::DropDown *playerFilter() const { return m_filter; }
    PlayedGamesModel *model() const { return m_model; }
    QListView *view() const { return m_list; }

    zq::ScreenTask _loadFilterPreference();
    zq::ScreenTask _onPlayerSelected(qint64 playerId);
    // Opens the correction of the game in row `row` of the list.
    void _editGame(int row);

protected:
    void initState() override;
    void build() override;
    void retranslate() override { render(); }
    void refresh() override { render(); }

private:
    void render();

    QPointer<zq::LoadStateView> m_view;
    QLabel *m_filterLabel = nullptr;
    zq::DropDown *m_filter = nullptr;
    QListView *m_list = nullptr;
    PlayedGamesModel *m_model = nullptr;
    PlayedGameDelegate *m_delegate = nullptr;
    Content m_content = Content::Loading;
    qint64 m_selectedPlayerId = 0;
};

} // namespace zq::app
