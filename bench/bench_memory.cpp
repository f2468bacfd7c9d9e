// The memory a tournament keeps: the process's resident memory beside the
// heap in use, once the detail is shown on the players page and again after
// ten reloads, when each reload has settled (the detail it replaced freed).
// Of the resident memory, the part not mapped from files (the libraries and
// fonts are, some 40 MiB) should stay within half as much again as the heap:
// `anon_per_heap`.
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QImage>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/state/app_state.h"
#include "app/providers/tournament_provider.h"
#include "app/tournament-view/tournament_players_page.h"
#include "bench_fixture.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/json_release.h"
#include "toolkit/ui/app_shell.h"

using namespace zq::app;

namespace {

using zq::bench::detailBytesOnce;
using zq::bench::heapInUse;
using zq::bench::servingTournament;
using zq::bench::sizeOf;

constexpr double kMiB = 1 << 20;

// A figure of /proc/self/status in bytes ("VmRSS", "RssAnon"); none when
// the system has no such file.
std::optional<double> statusBytes(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray prefix = name + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() * 1024;
    }
    return std::nullopt;
}

void noteMemory(benchmark::State &state, const char *when)
{
    const double heap = heapInUse();
    const double anonymous = statusBytes("RssAnon").value_or(0);
    const std::string name(when);
    state.counters[name + "_heap_MiB"] = heap / kMiB;
    state.counters[name + "_rss_MiB"] = statusBytes("VmRSS").value_or(0) / kMiB;
    state.counters[name + "_anon_MiB"] = anonymous / kMiB;
    state.counters[name + "_anon_per_heap"] = anonymous / heap;
}

// One reload, until it has settled: the detail it replaced freed and the
// memory given back. False, with the benchmark stopped, when it fails or
// does not settle.
bool reloadUntilSettled(benchmark::State &state, TournamentProvider &provider)
{
    auto *release = provider.findChild<zq::json::SlicedRelease *>();
    if (!release) {
        state.SkipWithError("the state has no release");
        return false;
    }
    int settled = 0;
    const QMetaObject::Connection counting = QObject::connect(
        release, &zq::json::SlicedRelease::settled, release, [&settled] { ++settled; });
    const bool reloaded = zq::bench::reloadOrStop(state, provider);
    const bool done = reloaded && zq::test::waitUntil([&settled] { return settled > 0; }, 10000);
    QObject::disconnect(counting);
    if (reloaded && !done)
        state.SkipWithError("the reload did not settle");
    return done;
}

// One round in a fresh process is what counts (--benchmark_filter picks one
// size): memory an earlier size freed stays in the figures of the next. The
// site's two bodies are in the figures too.
void detail_memory(benchmark::State &state)
{
    for (auto _ : state) {
        // Every reload brings a changed body, as after a change the check found.
        const auto fixture = servingTournament(sizeOf(state));
        zq::bench::serveChangingDetail(state, fixture.get());
        zq::AppShell &shell = fixture->shell();
        shell.resize(1280, 720);
        auto *page = new TournamentPlayersPage;
        shell.setHome(page);
        QImage frame(shell.size(), QImage::Format_ARGB32_Premultiplied);
        TournamentProvider &provider = fixture->appState().tournament();
        if (!reloadUntilSettled(state, provider))
            break;
        if (!zq::test::waitUntil([page] { return page->isLoaded(); }, 10000)) {
            state.SkipWithError("the page did not load");
            break;
        }
        shell.render(&frame);
        noteMemory(state, "shown");
        bool reloaded = true;
        for (int reload = 0; reload < 10 && reloaded; ++reload)
            reloaded = reloadUntilSettled(state, provider);
        if (!reloaded)
            break;
        shell.render(&frame);
        noteMemory(state, "reloaded");
        state.counters["json_MiB"] = double(detailBytesOnce(sizeOf(state)).size()) / kMiB;
    }
}
BENCHMARK(detail_memory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ArgNames({"players", "games"})
    ->Args({200, 2000})
    ->Args({1000, 20000})
    ->Args({4000, 80000});

} // namespace
