// The standings, the played games and the player statistics of the generated
// tournaments: the models read and sorted, against a quarter of a frame, and
// each page opened until its first paint, against one frame.
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <memory>

#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-view/played_games_page.h"
#include "app/tournament-view/standings/played_games_model.h"
#include "app/tournament-view/standings/players_table_model.h"
#include "app/tournament-view/tournament_player_statistics_page.h"
#include "app/tournament-view/tournament_players_page.h"
#include "bench_fixture.h"
#include "bench_floors.h"
#include "tests/support/app/core_fixture.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/screen.h"

using namespace zq::app;

namespace {

using zq::bench::addFloor;
using zq::bench::detailBytesOnce;
using zq::bench::heapInUse;
using zq::bench::kFrameNanoseconds;
using zq::bench::kQuarterFrameNanoseconds;
using zq::bench::servingTournament;
using zq::bench::sizeOf;

using zq::bench::kTournamentId;

// A signed-in fixture whose shared state holds the generated tournament.
std::unique_ptr<zq::test::CoreFixture> loadedFixture(benchmark::State &state)
{
    auto fixture = servingTournament(sizeOf(state));
    fixture->shell().resize(1280, 720);
    zq::bench::reloadOrStop(state, fixture->appState().tournament());
    return fixture;
}

// The detail as the tournament state holds it, shared, so that what the
// pages read from it can share it too.
std::shared_ptr<const zq::json::Json> heldDetail(benchmark::State &state)
{
    return std::make_shared<const zq::json::Json>(
        zq::json::decodeObject(QString::fromUtf8(detailBytesOnce(sizeOf(state)))));
}

void players_table_model(benchmark::State &state)
{
    zq::test::CoreFixture::installEnglish();
    const TournamentDetail detail(heldDetail(state));
    for (auto _ : state) {
        PlayersTable table = readPlayersTable(detail);
        PlayersTableModel model(table.columns);
        model.setRows(std::move(table.rows));
        model.sort(model.columnOf(PlayersColumn::Ratio), Qt::DescendingOrder);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(players_table_model)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);
const bool tableModelFloor
    = addFloor({"players_table_model", {}, kQuarterFrameNanoseconds, "a quarter frame, 4 ms"});

void played_games_model(benchmark::State &state)
{
    zq::test::CoreFixture::installEnglish();
    const TournamentDetail detail(heldDetail(state));
    for (auto _ : state) {
        PlayedGames played = readPlayedGames(detail, 0);
        PlayedGamesModel model;
        model.setGames(std::move(played.games), played.singles, played.editAllowed);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(played_games_model)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);
const bool playedModelFloor
    = addFloor({"played_games_model", {}, kQuarterFrameNanoseconds, "a quarter frame, 4 ms"});

// Opens `page` as the shell's page, waits until it has loaded and paints the
// window once into `frame`, as the first frame on screen would be painted.
// False, with the benchmark's error, when the page does not load.
bool openAndPaint(benchmark::State &state, zq::AppShell &shell, zq::Screen *page, QImage &frame)
{
    shell.setHome(page);
    QElapsedTimer waited;
    waited.start();
    while (!page->isLoaded() && waited.elapsed() < 10000)
        QCoreApplication::processEvents();
    if (!page->isLoaded()) {
        state.SkipWithError("the page did not load");
        return false;
    }
    shell.render(&frame);
    return true;
}

template <typename Page>
void openUntilFirstPaint(benchmark::State &state)
{
    const auto fixture = loadedFixture(state);
    zq::AppShell &shell = fixture->shell();
    QImage frame(shell.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (!openAndPaint(state, shell, new Page, frame))
            break;
        benchmark::DoNotOptimize(frame.constBits());
        // The page left behind goes before the next one opens, outside the
        // measure's interest but inside its loop. What the opening posted is
        // handled too, as the event loop would before the next page: left
        // waiting, every later opening would search a longer queue, and the
        // time of one would grow with the number of runs.
        state.PauseTiming();
        shell.setHome(new zq::test::NamedScreen(QStringLiteral("between")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
}

void players_page_first_paint(benchmark::State &state)
{
    openUntilFirstPaint<TournamentPlayersPage>(state);
}
BENCHMARK(players_page_first_paint)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);
const bool playersPageFloor
    = addFloor({"players_page_first_paint", {}, kFrameNanoseconds, "one 16 ms frame"});

void played_games_page_first_paint(benchmark::State &state)
{
    openUntilFirstPaint<PlayedGamesPage>(state);
}
BENCHMARK(played_games_page_first_paint)
    ->Unit(benchmark::kMillisecond)
    ->Apply(zq::bench::bothSizes);
const bool playedPageFloor
    = addFloor({"played_games_page_first_paint", {}, kFrameNanoseconds, "one 16 ms frame"});

void statistics_page_first_paint(benchmark::State &state)
{
    openUntilFirstPaint<TournamentPlayerStatisticsPage>(state);
}
BENCHMARK(statistics_page_first_paint)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);
const bool statisticsPageFloor
    = addFloor({"statistics_page_first_paint", {}, kFrameNanoseconds, "one 16 ms frame"});

// The heap the tournament takes once it is loaded and shown on the players
// page, beside the size of its JSON text: the program without it (signed in,
// its window open, its frame buffer made) is the base. One run, so that
// nothing freed by an earlier one is counted again.
void players_page_memory(benchmark::State &state)
{
    const QByteArray &bytes = detailBytesOnce(sizeOf(state));
    for (auto _ : state) {
        const auto fixture = servingTournament(sizeOf(state));
        fixture->shell().resize(1280, 720);
        QImage frame(fixture->shell().size(), QImage::Format_ARGB32_Premultiplied);
        const double before = heapInUse();
        if (!zq::bench::reloadOrStop(state, fixture->appState().tournament()))
            break;
        if (!openAndPaint(state, fixture->shell(), new TournamentPlayersPage, frame))
            break;
        const double grown = heapInUse() - before;
        state.counters["json_MiB"] = double(bytes.size()) / (1 << 20);
        state.counters["heap_MiB"] = grown / (1 << 20);
        state.counters["heap_per_json"] = grown / double(bytes.size());
    }
}
BENCHMARK(players_page_memory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(zq::bench::bothSizes);

} // namespace
