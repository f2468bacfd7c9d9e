// What the benchmarks share: the generated tournaments' bytes, each made once,
// and a signed-in fixture whose stand-in site serves one of them.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "tests/support/app/core_fixture.h"
#include "toolkit/services/http_terms.h"

namespace zq::app {
class TournamentProvider;
}

namespace zq::bench {

inline constexpr qint64 kTournamentId = 7;

// A generated tournament's size: its players and its played games.
struct TournamentSize
{
    int players = 0;
    int games = 0;
};

// Runs a benchmark once on each size: the large tournament (200 players,
// 2,000 games) and the league (1,000 players, 20,000 games). The benchmark
// reads its size with sizeOf(state).
void bothSizes(benchmark::internal::Benchmark *benchmark);
TournamentSize sizeOf(const benchmark::State &state);

// largeDetailBytes() of `size`, made on first use.
const QByteArray &detailBytesOnce(TournamentSize size);

// Serves the detail of `size` and a change stamp for tournament 7.
std::unique_ptr<zq::test::CoreFixture> servingTournament(TournamentSize size);

// Serves the detail of the benchmark's size so that each body differs from
// the one before (by a space at its end), as on the reloads that follow
// changes the check found.
void serveChangingDetail(const benchmark::State &state, zq::test::CoreFixture *fixture);

// The heap in use: the small blocks of the arena and the large ones the
// allocator maps on their own (a detail's text, a frame), which the arena's
// count leaves out.
double heapInUse();

// The reply to a GET of `url` with the site's token. A request that gets
// none (a reply over the client's limit, say) stops the benchmark with the
// transport's text and gives none: QCoro::waitFor would wait for ever on a
// task that throws.
std::optional<zq::HttpResponse> replyOrStop(benchmark::State &state, const QUrl &url);

// Reloads tournament 7 into `provider`; a reload that fails stops the
// benchmark with the text the reload ended in. Whether it succeeded.
bool reloadOrStop(benchmark::State &state, zq::app::TournamentProvider &provider);

} // namespace zq::bench
