// The games to play, signed in with the demo tournament: a round on one,
// three and twelve courts, the notices at the end of a round, and the final
// four in each of its steps, with the correction dialog refusing a score.
#include "../gallery_registry.h"

#include "app/tournament-view/final-four/final_winner_widget.h"
#include "app/tournament-view/games_to_play_page.h"
#include "app/widgets/score_field.h"
#include "tests/support/match_play_details.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <qcoro/qcorotimer.h>

#include <chrono>

using namespace zq::app;

namespace zq::gallery {
namespace {

using namespace std::chrono_literals;

// Serves `detail` as the demo tournament's, signs in and shows the page.
QCoro::Task<GamesToPlayPage *> showPage(
    GalleryContext &context, const nlohmann::ordered_json &detail)
{
    context.server.script(QStringLiteral("/zenqua/v1/tournament-detail"),
        {.body = QByteArray::fromStdString(detail.dump())});
    co_await context.signInWithDemoTournament();
    // In the program the page is a destination of the main page.
    context.embeddedPage = true;
    auto *page = new GamesToPlayPage;
    context.shell.setHome(page);
    co_await context.untilLoaded(page);
    co_return page;
}

QCoro::Task<void> showRound(GalleryContext &context, int courts)
{
    co_await showPage(context, test::demoRoundOnCourts(courts));
}

const GalleryEntry oneCourt("games_to_play_1_court",
    [](GalleryContext &context) -> QCoro::Task<void> { co_await showRound(context, 1); });
const GalleryEntry threeCourts("games_to_play_3_courts",
    [](GalleryContext &context) -> QCoro::Task<void> { co_await showRound(context, 3); });
const GalleryEntry twelveCourts("games_to_play_12_courts",
    [](GalleryContext &context) -> QCoro::Task<void> { co_await showRound(context, 12); });

const GalleryEntry singles(
    "games_to_play_singles", [](GalleryContext &context) -> QCoro::Task<void> {
        nlohmann::ordered_json detail = test::demoRoundOnCourts(3);
        detail["players_on_court"] = 2;
        co_await showPage(context, detail);
    });

const GalleryEntry roundEnd(
    "games_to_play_round_end", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await showPage(context, test::demoAtRoundEnd(1));
    });

const GalleryEntry specialGroup(
    "games_to_play_special_group", [](GalleryContext &context) -> QCoro::Task<void> {
        nlohmann::ordered_json detail = test::demoAtRoundEnd(1);
        detail["matches_played_count"] = 0;
        co_await showPage(context, detail);
    });

const GalleryEntry finalSelection(
    "games_to_play_final_selection", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await showPage(context, test::demoClosedForFinal(test::FinalStage::Selection));
    });

const GalleryEntry finalScore(
    "games_to_play_final_score", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await showPage(context, test::demoClosedForFinal(test::FinalStage::ScoreEntry));
    });

const GalleryEntry finalWinner(
    "games_to_play_final_winner", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await showPage(context, test::demoClosedForFinal(test::FinalStage::Winner));
    });

// The correction dialog after Save was pressed with a letter in a field.
const GalleryEntry finalCorrection(
    "games_to_play_final_result_error", [](GalleryContext &context) -> QCoro::Task<void> {
        GamesToPlayPage *page
            = co_await showPage(context, test::demoClosedForFinal(test::FinalStage::Winner));
        auto *pencil = page->findChild<QToolButton *>(QStringLiteral("edit_final_result"));
        if (!pencil) {
            qWarning("gallery: the winner card has no correction button");
            co_return;
        }
        pencil->click();
        co_await QCoro::sleepFor(100ms);
        Screen *dialog = context.shell.navigator()->current();
        auto *score2 = dialog->findChild<ScoreField *>(QStringLiteral("edit_final_score_2"));
        auto *save = dialog->findChild<QPushButton *>(QStringLiteral("edit_final_save"));
        if (!score2 || !save) {
            qWarning("gallery: the correction dialog did not open");
            co_return;
        }
        score2->input()->setText(QStringLiteral("4a"));
        save->click();
        co_await QCoro::sleepFor(50ms);
    });

} // namespace
} // namespace zq::gallery
