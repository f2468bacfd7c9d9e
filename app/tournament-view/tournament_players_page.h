// The standings of the current tournament: the first tab of the players and
// statistics page. Above the table stand the winners line, the player count
// and the state of registration; the floating button opens the player
// options.
//
// The page fetches nothing: it watches the application's tournament state
// and redraws from the detail it holds, keeping its table view (and with it
// the chosen sort and the scroll position) through every change.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <memory>

#include "app/tournament-view/standings/held_tournament_page.h"
#include "toolkit/services/json_rules.h"

class QLabel;
class QTableView;
class QWidget;
namespace zq {
class FloatingButton;
class Scaffold;
} // namespace zq

namespace zq::app {

class PlayersTableModel;
class TournamentDetail;
class TournamentProvider;

// The winners line shows while there are winners and the tournament is
// closed (`close_tournament` the integer 1): winners are only known then.
bool winnersLineShown(const TournamentDetail &detail);

class TournamentPlayersPage : public HeldTournamentPage
{
    Q_OBJECT

public:
    explicit TournamentPlayersPage(QWidget *parent = nullptr);
    ~TournamentPlayersPage() override;

    // Empty while the winners line is hidden.
    QString winnersText() const;
    QString headerText() const;
    QString registrationText() const;
    PlayersTableModel *model() const { return m_model; }
    QTableView *view() const { return m_table; }
    // Null while the page offers no options (no detail, an error).
    zq::FloatingButton *optionsButton() const;

    // Opens the player options over the page for the detail of the last
    // redraw, then the page of the entry chosen.
    zq::ScreenTask _showPlayerOptions();

protected:
    void build() override;

private:
    void render() override;
    void showTable(const TournamentDetail &detail);
    void setOptionsOffered(bool offered);

    QPointer<zq::Scaffold> m_scaffold;
    QPointer<zq::FloatingButton> m_options;
    QWidget *m_winners = nullptr;
    QLabel *m_winnersText = nullptr;
    QLabel *m_header = nullptr;
    QLabel *m_registration = nullptr;
    QTableView *m_table = nullptr;
    PlayersTableModel *m_model = nullptr;
    // The detail of the last redraw: the options decide from it.
    std::shared_ptr<zq::json::Json> m_shown;
    bool m_sheetOpen = false;
};

} // namespace zq::app
