/*
 * Generates a detail's bytes once per size, scripts them into a fixture's server, and turns a
 * failed request or reload into a stopped benchmark. A fixture comes from servingTournament(), and
 * serveChangingDetail() can then give its server a responder that alternates two bodies. Both take
 * the bytes from one cache, so a later benchmark of the same size does not generate them again.
 */
#include "bench_fixture.h"

#include <QtCore/QString>

#include <malloc.h>

#include <map>
#include <utility>
#include <variant>

#include <qcoro/qcorotask.h>

#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "large_detail.h"
#include "toolkit/services/http_client.h"

namespace zq::bench {

namespace {
const QString kDetailRoute = QStringLiteral("/zenqua/v1/tournament-detail");
}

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
    // Inserting into a std::map moves no existing entry, so a returned reference stays valid when
    // other sizes are added.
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

void serveChangingDetail(const benchmark::State &state, zq::test::CoreFixture *fixture)
{
    const QByteArray body = detailBytesOnce(sizeOf(state));
    // JSON allows whitespace at its end, so both bodies parse to the same detail.
    const QByteArray other = body + ' ';
    // The count outlives this call, and copies of the responder share it.
    auto served = std::make_shared<int>(0);
    fixture->server().setResponder(
        [body, other, served](
            const zq::test::LoggedRequest &request) -> std::optional<zq::test::ScriptedReply> {
            if (request.route() != kDetailRoute + QStringLiteral("/7"))
                return std::nullopt;
            // The count before the increment chooses: 0 gives body, 1 gives other, 2 gives body
            // again.
            return zq::test::ScriptedReply{.body = (*served)++ % 2 ? other : body};
        });
}

double heapInUse()
{
    // mallinfo2() counts in size_t; the int fields of the older mallinfo() would wrap past 2 GiB.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

namespace {

// The reply, or the transport's text when there is none.
QCoro::Task<std::variant<zq::HttpResponse, QString>> replyOrFailure(QUrl url)
{
    zq::HttpHeaders headers;
    headers.append(zq::app::bearerHeader(url));
    try {
        // Awaited inside the try, so a TransportError from the request is caught here; any other
        // exception still leaves through the task.
        co_return co_await zq::HttpClient::get(url, headers);
    } catch (const zq::TransportError &error) {
        co_return error.message();
    }
}

} // namespace

std::optional<zq::HttpResponse> replyOrStop(benchmark::State &state, const QUrl &url)
{
    auto reply = QCoro::waitFor(replyOrFailure(url));
    if (auto *failure = std::get_if<QString>(&reply)) {
        // SkipWithError() does not leave the benchmark's function, so the empty result tells the
        // caller to stop.
        state.SkipWithError(failure->toStdString().c_str());
        return std::nullopt;
    }
    return std::get<zq::HttpResponse>(std::move(reply));
}

bool reloadOrStop(benchmark::State &state, zq::app::TournamentProvider &provider)
{
    if (QCoro::waitFor(provider.reloadTournament(kTournamentId)))
        return true;
    const QString failure = QStringLiteral("the reload failed: ")
        + provider.errorMessage().value_or(QStringLiteral("no text"));
    state.SkipWithError(failure.toStdString().c_str());
    return false;
}

} // namespace zq::bench
