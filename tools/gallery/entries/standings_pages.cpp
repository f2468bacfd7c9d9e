// The standings screens, signed in with the demo tournament: the players
// table with 8 and with 200 players, the player options, the played games,
// a player's statistics and the correction of a score.
#include "../gallery_registry.h"

#include "app/providers/match_record.h"
#include "app/providers/tournament_detail.h"
#include "app/tournament-mgmt/edit_match_result_page.h"
#include "app/tournament-view/played_games_page.h"
#include "app/tournament-view/tournament_player_statistics_page.h"
#include "app/tournament-view/tournament_players_page.h"
#include "tests/support/match_play_details.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/floating_button.h"
#include "toolkit/ui/navigator.h"

#include <qcoro/qcorotimer.h>

#include <chrono>

using namespace zq::app;

namespace zq::gallery {
namespace {

using namespace std::chrono_literals;

// Serves `detail` as the demo tournament's, signs in and shows `page`.
template <typename Page>
QCoro::Task<Page *> showPage(
    GalleryContext &context, const nlohmann::ordered_json &detail, Page *page)
{
    // Scripted before the sign-in, so a detail request made during it gets this reply too.
    // `detail` is a reference and is read only here, ahead of the first co_await, so nothing later
    // depends on the caller keeping it.
    context.server.script(QStringLiteral("/zenqua/v1/tournament-detail"),
        {.body = QByteArray::fromStdString(detail.dump())});
    co_await context.signInWithDemoTournament();
    // In the program these pages stand inside another: the players' tabs,
    // or the main page for the played games.
    context.embeddedPage = true;
    // The callers have already constructed the page, but it joins the shell only now, when the
    // sign-in is complete and embeddedPage is set.
    context.shell.setHome(page);
    co_await context.untilLoaded(page);
    // Returned with its own type, so that an entry can go on with the page's own methods, as the
    // options entry does.
    co_return page;
}

const GalleryEntry players8("players_table_8", [](GalleryContext &context) -> QCoro::Task<void> {
    // The reply is a temporary; it lives until the whole co_await expression has ended.
    co_await showPage(context, test::StandInServer::demoTournament(), new TournamentPlayersPage);
});

const GalleryEntry players200(
    "players_table_200", [](GalleryContext &context) -> QCoro::Task<void> {
        nlohmann::ordered_json detail = test::demoWithPlayers(200, 2000);
        // Shows the table of a closed tournament with two winners, 101 and 107. `detail` is local,
        // so the other entries keep an open one.
        detail["close_tournament"] = 1;
        detail["winners"] = nlohmann::ordered_json::array({101, 107});
        co_await showPage(context, detail, new TournamentPlayersPage);
    });

const GalleryEntry options(
    "player_options_sheet", [](GalleryContext &context) -> QCoro::Task<void> {
        TournamentPlayersPage *page = co_await showPage(
            context, test::StandInServer::demoTournament(), new TournamentPlayersPage);
        // Without the button there is no sheet to open. The entry then ends normally after the
        // warning, and the picture shows the bare table.
        if (!page->optionsButton()) {
            qWarning("gallery: the players page offers no options");
            co_return;
        }
        page->optionsButton()->click();
        // A fixed pause and not a condition: it gives the opened sheet time to be laid out and
        // drawn.
        co_await QCoro::sleepFor(150ms);
    });

const GalleryEntry played("played_games", [](GalleryContext &context) -> QCoro::Task<void> {
    co_await showPage(context, test::StandInServer::demoTournament(), new PlayedGamesPage);
});

const GalleryEntry playedSingles(
    "played_games_singles", [](GalleryContext &context) -> QCoro::Task<void> {
        nlohmann::ordered_json detail = test::demoWithPlayers(40, 400);
        // Two players on court, one on each side, make it a singles tournament; this replaces
        // whatever value the made-up detail had.
        detail["players_on_court"] = 2;
        co_await showPage(context, detail, new PlayedGamesPage);
    });

const GalleryEntry statistics(
    "player_statistics", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await showPage(
            context, test::StandInServer::demoTournament(), new TournamentPlayerStatisticsPage);
    });

const GalleryEntry statisticsSingles(
    "player_statistics_singles", [](GalleryContext &context) -> QCoro::Task<void> {
        nlohmann::ordered_json detail = test::StandInServer::demoTournament();
        // The one change from the entry above, so the two pictures can be compared field by field.
        detail["players_on_court"] = 2;
        co_await showPage(context, detail, new TournamentPlayerStatisticsPage);
    });

// The first registered player is new and has no standings row yet.
const GalleryEntry statisticsWithoutARow(
    "player_statistics_without_row", [](GalleryContext &context) -> QCoro::Task<void> {
        nlohmann::ordered_json detail = test::StandInServer::demoTournament();
        // 120 is put in front of the players and gets no entry in the statistics here. Appended at
        // the end, it would leave a player with a row in first place.
        detail["players"].insert(detail["players"].begin(), 120);
        co_await showPage(context, detail, new TournamentPlayerStatisticsPage);
    });

const GalleryEntry correction(
    "match_correction_dialog", [](GalleryContext &context) -> QCoro::Task<void> {
        // TournamentDetail is given a pointer to this, so it has to outlive the reading of the
        // matches; as a local of the coroutine it lasts until the entry ends.
        const nlohmann::ordered_json detail = test::StandInServer::demoTournament();
        PlayedGamesPage *games = co_await showPage(context, detail, new PlayedGamesPage);
        Q_UNUSED(games);
        const QList<MatchRecord> matches = MatchRecord::listOf(TournamentDetail(&detail));
        // Opened directly over the played games and not through a click on a row. first() needs a
        // list that is not empty, so the demo tournament must keep at least one match.
        auto shown = context.shell.navigator()->push(new EditMatchResultPage(matches.first()));
        Q_UNUSED(shown);
        co_await QCoro::sleepFor(200ms);
    });

} // namespace
} // namespace zq::gallery
