#include "bench_fixture.h"

#include <QtCore/QString>

#include <map>
#include <utility>

#include "large_detail.h"

namespace zq::bench {

void bothSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"players", "games"})->Args({200, 2000})->Args({1000, 20000});
}

TournamentSize sizeOf(const benchmark::State &state)
{
    return {int(state.range(0)), int(state.range(1))};
}

const QByteArray &detailBytesOnce(TournamentSize size)
{
    static std::map<std::pair<int, int>, QByteArray> made;
    const std::pair<int, int> key{size.players, size.games};
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(key, largeDetailBytes(size.players, size.games)).first;
    return found->second;
}

std::unique_ptr<zq::test::CoreFixture> servingTournament(TournamentSize size)
{
    zq::test::CoreFixture::installEnglish();
    auto fixture = std::make_unique<zq::test::CoreFixture>();
    fixture->storeToken(QStringLiteral("bench-token"));
    fixture->server().script(
        QStringLiteral("/zenqua/v1/tournament-detail/7"), {.body = detailBytesOnce(size)});
    fixture->server().script(QStringLiteral("/zenqua/v1/check-update/7"), {.body = "1765843200"});
    return fixture;
}

} // namespace zq::bench
