// The standings and the played games of the large tournament: the models read
// and sorted, and each page opened until its first paint, against one frame.
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/tournament-view/played_games_model.h"
#include "app/tournament-view/played_games_page.h"
#include "app/tournament-view/players_table_model.h"
#include "app/tournament-view/tournament_players_page.h"
#include "bench_fixture.h"
#include "bench_floors.h"
#include "tests/app_core/core_fixture.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/screen.h"

namespace {

using zq::bench::addFloor;
using zq::bench::kFrameNanoseconds;

using zq::bench::kTournamentId;

// A signed-in fixture whose shared state holds the large tournament.
std::unique_ptr<zq::test::CoreFixture> loadedFixture(benchmark::State &state)
{
    auto fixture = zq::bench::servingLargeTournament();
    fixture->shell().resize(1280, 720);
    if (!QCoro::waitFor(fixture->appState().tournament().reloadTournament(kTournamentId)))
        state.SkipWithError("the large tournament did not load");
    return fixture;
}

void players_table_model(benchmark::State &state)
{
    zq::test::CoreFixture::installEnglish();
    const zq::json::Json json
        = zq::json::decodeObject(QString::fromUtf8(zq::bench::largeDetailOnce()));
    const TournamentDetail detail(&json);
    for (auto _ : state) {
        PlayersTable table = readPlayersTable(detail);
        PlayersTableModel model(table.columns);
        model.setRows(std::move(table.rows));
        model.sort(model.columnOf(PlayersColumn::Ratio), Qt::DescendingOrder);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(players_table_model)->Unit(benchmark::kMillisecond);
const bool tableModelFloor
    = addFloor({"players_table_model", {}, kFrameNanoseconds, "one 16 ms frame"});

void played_games_model(benchmark::State &state)
{
    zq::test::CoreFixture::installEnglish();
    const zq::json::Json json
        = zq::json::decodeObject(QString::fromUtf8(zq::bench::largeDetailOnce()));
    const TournamentDetail detail(&json);
    for (auto _ : state) {
        PlayedGames played = readPlayedGames(detail, 0);
        PlayedGamesModel model;
        model.setGames(std::move(played.games), played.singles, played.editAllowed);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(played_games_model)->Unit(benchmark::kMillisecond);
const bool playedModelFloor
    = addFloor({"played_games_model", {}, kFrameNanoseconds, "one 16 ms frame"});

// Opens `Page` as the shell's page, waits until it has loaded and paints the
// window once into a picture, as the first frame on screen would be painted.
template <typename Page>
void openUntilFirstPaint(benchmark::State &state)
{
    const auto fixture = loadedFixture(state);
    zq::AppShell &shell = fixture->shell();
    QImage frame(shell.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto *page = new Page;
        shell.setHome(page);
        QElapsedTimer waited;
        waited.start();
        while (!page->isLoaded() && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
        if (!page->isLoaded()) {
            state.SkipWithError("the page did not load");
            break;
        }
        shell.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
        // The page left behind goes before the next one opens, outside the
        // measure's interest but inside its loop.
        state.PauseTiming();
        shell.setHome(new zq::test::NamedScreen(QStringLiteral("between")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void players_page_first_paint(benchmark::State &state)
{
    openUntilFirstPaint<TournamentPlayersPage>(state);
}
BENCHMARK(players_page_first_paint)->Unit(benchmark::kMillisecond);
const bool playersPageFloor
    = addFloor({"players_page_first_paint", {}, kFrameNanoseconds, "one 16 ms frame"});

void played_games_page_first_paint(benchmark::State &state)
{
    openUntilFirstPaint<PlayedGamesPage>(state);
}
BENCHMARK(played_games_page_first_paint)->Unit(benchmark::kMillisecond);
const bool playedPageFloor
    = addFloor({"played_games_page_first_paint", {}, kFrameNanoseconds, "one 16 ms frame"});

} // namespace
