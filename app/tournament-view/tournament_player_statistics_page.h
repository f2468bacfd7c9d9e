// The statistics of one player of the current tournament: the second tab of
// the players and statistics page. A drop-down chooses the player; the table
// counts, for every other player of the standings, the games played beside
// and against the chosen one.
//
// The page fetches nothing: it watches the application's tournament state
// and redraws from the detail it holds, keeping its widgets. The choice is
// one stored value for every tournament (`zenqua_filter_results`).
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QLabel;
class QTableView;
class QWidget;
namespace zq {
class DropDown;
class LoadStateView;
} // namespace zq

namespace zq::app {

class PlayerStatisticsModel;
class TournamentDetail;
class TournamentProvider;

class TournamentPlayerStatisticsPage : public zq::Screen
{
    Q_OBJECT

public:
    enum class Content {
        Loading,
        Error,
        NoData,
        // Nobody is registered, or the chosen player has no standings row
        // yet: only the text, nothing to choose from.
        NoPlayers,
        Table
    };

    explicit TournamentPlayerStatisticsPage(QWidget *parent = nullptr);
    ~TournamentPlayerStatisticsPage() override;

    Content content() const { return m_content; }
    QString messageText() const;
    QString headingText() const;
    qint64 selectedPlayerId() const { return m_selectedPlayerId; }
    zq::DropDown *playerChoice() const { return m_choice; }
    PlayerStatisticsModel *model() const { return m_model; }
    QTableView *view() const { return m_table; }

    zq::ScreenTask _loadFilterPreference();
    zq::ScreenTask _onPlayerChanged(qint64 playerId);

protected:
    void initState() override;
    void build() override;
    void retranslate() override { render(); }
    void refresh() override { render(); }

private:
    void render();
    void showPlayer(const TournamentDetail &detail);

    QPointer<zq::LoadStateView> m_view;
    QLabel *m_prompt = nullptr;
    zq::DropDown *m_choice = nullptr;
    QLabel *m_heading = nullptr;
    QTableView *m_table = nullptr;
    PlayerStatisticsModel *m_model = nullptr;
    Content m_content = Content::Loading;
    qint64 m_selectedPlayerId = 0;
};

} // namespace zq::app
