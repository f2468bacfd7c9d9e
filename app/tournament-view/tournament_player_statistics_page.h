// The statistics of one player of the current tournament: the second tab of
// the players and statistics page. A drop-down chooses the player; the table
// counts, for every other player of the standings, the games played beside
// and against the chosen one.
//
// The page fetches nothing: it watches the application's tournament state
// and redraws from the detail it holds, keeping its widgets. The choice is
// one stored value for every tournament (`zenqua_filter_results`).
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "app/tournament-view/standings/held_tournament_page.h"

class QLabel;
class QTableView;
class QWidget;
namespace zq {
class DropDown;
} // namespace zq

namespace zq::app {

class PlayerStatisticsModel;
class TournamentDetail;
class TournamentProvider;

class TournamentPlayerStatisticsPage : public PlayerFilterPage
{
    Q_OBJECT

public:
    explicit TournamentPlayerStatisticsPage(QWidget *parent = nullptr);
    ~TournamentPlayerStatisticsPage() override;

    QString headingText() const;
    zq::DropDown *playerChoice() const { return m_choice; }
    PlayerStatisticsModel *model() const { return m_model; }
    QTableView *view() const { return m_table; }

    zq::ScreenTask _onPlayerChanged(qint64 playerId) { return choosePlayer(playerId); }

protected:
    void build() override;

private:
    void render() override;
    void showPlayer(const TournamentDetail &detail);

    QLabel *m_prompt = nullptr;
    zq::DropDown *m_choice = nullptr;
    QLabel *m_heading = nullptr;
    QTableView *m_table = nullptr;
    PlayerStatisticsModel *m_model = nullptr;
};

} // namespace zq::app
