// The tournament detail: read from the bytes a server sends and cached, then
// fetched whole in one reload, and the change check that asks whether to.
#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtCore/QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/providers/tournament_data_service.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/providers/update_service.h"
#include "app/services/common_functions.h"
#include "app/state/app_state.h"
#include "bench_fixture.h"
#include "bench_floors.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/services/json_rules.h"

#include <qcoro/qcorotask.h>

using namespace zq::app;

namespace {

using zq::bench::addFloor;
using zq::bench::detailBytesOnce;
using zq::bench::servingTournament;
using zq::bench::sizeOf;

using zq::bench::kTournamentId;
const QString kDetailRoute = QStringLiteral("/zenqua/v1/tournament-detail");
const QString kCheckRoute = QStringLiteral("/zenqua/v1/check-update");

void detail_json_parse_floor(benchmark::State &state)
{
    const QByteArray &bytes = detailBytesOnce(sizeOf(state));
    for (auto _ : state) {
        auto json = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size());
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(detail_json_parse_floor)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);

// The same bytes read keeping the order of their keys, as the reader does:
// the part of the read that is the decoder's, not ours.
void detail_ordered_json_parse(benchmark::State &state)
{
    const QByteArray &bytes = detailBytesOnce(sizeOf(state));
    for (auto _ : state) {
        auto json = zq::json::Json::parse(bytes.constData(), bytes.constData() + bytes.size());
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(detail_ordered_json_parse)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);

// The read alone, without the cache write: text, reading rules, typed view.
void detail_read(benchmark::State &state)
{
    const QByteArray &bytes = detailBytesOnce(sizeOf(state));
    for (auto _ : state) {
        const QString text = QString::fromUtf8(bytes);
        const zq::json::Json detail = zq::json::decodeObject(text);
        const TournamentDetail view(&detail);
        benchmark::DoNotOptimize(view.playerIds());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(detail_read)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);
const bool readFloor = addFloor({"detail_read", "detail_json_parse_floor", 0, {}});

// What a fetched detail goes through before it is shown: the HTTP client's
// text, the reader and the typed view the pages take their values from. The
// cache write follows once the screens have painted, so it is done on every
// round but outside the time, and measured on its own below.
void detail_read_and_cache(benchmark::State &state)
{
    const auto fixture = servingTournament(sizeOf(state));
    const QByteArray &bytes = detailBytesOnce(sizeOf(state));
    zq::Preferences &preferences = fixture->preferences();
    const QString key = TournamentDataService::cacheKey(kTournamentId);
    for (auto _ : state) {
        zq::HttpResponse response;
        response.status = 200;
        response.text = QString::fromUtf8(bytes);
        const QString &text = response.text;
        const zq::json::Json detail = TournamentDataService::readBody(response);
        const TournamentDetail view(&detail);
        benchmark::DoNotOptimize(view.playerIds());
        state.PauseTiming();
        zq::test::CoreFixture::wait(preferences.setString(key, text));
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(detail_read_and_cache)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);
const bool detailFloor = addFloor({"detail_read_and_cache", "detail_json_parse_floor", 0, {}});

// The write of a changed body to the cache, after the detail is shown: its own
// file replaced, the settings file left as it was.
void detail_cache_write(benchmark::State &state)
{
    const auto fixture = servingTournament(sizeOf(state));
    const QString text = QString::fromUtf8(detailBytesOnce(sizeOf(state)));
    zq::Preferences &preferences = fixture->preferences();
    const QString key = TournamentDataService::cacheKey(kTournamentId);
    for (auto _ : state)
        zq::test::CoreFixture::wait(preferences.setString(key, text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(detail_cache_write)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);

// The bare request for the detail on loopback: what any reload must pay.
void reload_request_floor(benchmark::State &state)
{
    const auto fixture = servingTournament(sizeOf(state));
    const QUrl url = QCoro::waitFor(buildApiUri(kDetailRoute + QStringLiteral("/7")));
    for (auto _ : state) {
        const std::optional<zq::HttpResponse> reply = zq::bench::replyOrStop(state, url);
        if (!reply)
            break;
        benchmark::DoNotOptimize(reply->text);
    }
}
BENCHMARK(reload_request_floor)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);

// One full reload of the shared state: the change stamp, the request, the
// reading, the cache and the notification. The site sends the same body on
// every round, so after the first this is the reload of an unchanged
// tournament.
void reload_cycle(benchmark::State &state)
{
    const auto fixture = servingTournament(sizeOf(state));
    TournamentProvider &provider = fixture->appState().tournament();
    for (auto _ : state) {
        if (!zq::bench::reloadOrStop(state, provider))
            break;
    }
}
BENCHMARK(reload_cycle)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);
const bool reloadFloor = addFloor({"reload_cycle", "reload_request_floor", 0, {}});

// The longest stretch in which the window's thread did not get to its event
// loop during one reload, against one frame: a 1 ms timer on that thread
// notes the gaps between its ticks, from the reload's start to its end. A
// round's time is its longest gap; `worst_ms` is the longest of all rounds.
// The stand-in site runs on the same thread, so its sending of the body
// counts here too.
void measureReloadStall(benchmark::State &state, TournamentProvider &provider)
{
    qint64 worst = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 lastTick = 0;
        qint64 longest = 0;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - lastTick);
            lastTick = now;
        });
        clock.start();
        ticks.start();
        const bool reloaded = zq::bench::reloadOrStop(state, provider);
        longest = std::max(longest, clock.nsecsElapsed() - lastTick);
        ticks.stop();
        if (!reloaded)
            break;
        state.SetIterationTime(double(longest) / 1e9);
        worst = std::max(worst, longest);
    }
    state.counters["worst_ms"] = double(worst) / 1e6;
}

// The site sends the same body on every round: after the first, the reload of
// an unchanged tournament, which writes nothing to the cache.
void reload_window_stall(benchmark::State &state)
{
    const auto fixture = servingTournament(sizeOf(state));
    measureReloadStall(state, fixture->appState().tournament());
}
BENCHMARK(reload_window_stall)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(zq::bench::bothSizes);
const bool stallFloor
    = addFloor({"reload_window_stall", {}, zq::bench::kFrameNanoseconds, "one 16 ms frame"});

// Each round's body differs from the one before (by a space at its end), as
// on the reload that follows a change the check found: every round writes the
// new body to the cache.
void reload_window_stall_changed(benchmark::State &state)
{
    const auto fixture = servingTournament(sizeOf(state));
    zq::bench::serveChangingDetail(state, fixture.get());
    measureReloadStall(state, fixture->appState().tournament());
}
BENCHMARK(reload_window_stall_changed)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(zq::bench::bothSizes);
const bool changedStallFloor = addFloor(
    {"reload_window_stall_changed", {}, zq::bench::kFrameNanoseconds, "one 16 ms frame"});

// The bare request of the change check on loopback.
void change_check_request_floor(benchmark::State &state)
{
    const auto fixture = servingTournament(sizeOf(state));
    const QUrl url = QCoro::waitFor(buildApiUri(kCheckRoute + QStringLiteral("/7")));
    for (auto _ : state) {
        const std::optional<zq::HttpResponse> reply = zq::bench::replyOrStop(state, url);
        if (!reply)
            break;
        benchmark::DoNotOptimize(reply->text);
    }
}
BENCHMARK(change_check_request_floor)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);

// The change check the main page runs every minute, with its reply handling.
void change_check(benchmark::State &state)
{
    const auto fixture = servingTournament(sizeOf(state));
    UpdateService service;
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(service.checkForUpdate(kTournamentId)));
}
BENCHMARK(change_check)->Unit(benchmark::kMillisecond)->Apply(zq::bench::bothSizes);
const bool checkFloor = addFloor({"change_check", "change_check_request_floor", 0, {}});

} // namespace
