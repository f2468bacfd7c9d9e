// The second page of the main screen: the players table and the player
// statistics of the current tournament, in two tabs. Everything it shows
// comes from the application's tournament state, which it watches.
#pragma once

#include "toolkit/ui/screen.h"
#include "toolkit/ui/tabs.h"

#include <QPointer>

namespace zq {
class AppBar;
class LoadStateView;
} // namespace zq

namespace zq::app {

class TournamentTabsPage : public zq::Screen
{
    Q_OBJECT

public:
    enum Tab {
        PlayersTab = 0,
        StatisticsTab = 1,
    };

    explicit TournamentTabsPage(QWidget *parent = nullptr);

    zq::Tabs *tabs() const { return m_tabs; }
    QString title() const;

protected:
    void initState() override;
    void build() override;
    // The tabs and the pages in them stay through a change of language or of
    // the tournament state; only what shows around them changes.
    void retranslate() override { showState(); }
    void refresh() override { showState(); }

private:
    void reloadSelectedTournament();
    void showState();

    QPointer<zq::AppBar> m_appBar;
    QPointer<zq::LoadStateView> m_view;
    QPointer<zq::Tabs> m_tabs;
};

} // namespace zq::app
