/*
 * Posts match results and round-end actions as JSON with the bearer header. The public functions
 * only pair a route with its body; the shared helper awaits the address and sends. Delivered stays
 * at its default there, so any 2xx counts as done.
 */
#include "app/api/match_routes.h"

#include <utility>

#include "toolkit/services/json_body.h"

namespace zq::app::api {
namespace {

QCoro::Task<Response> post(QString route, QByteArray body)
{
    const QUrl url = co_await buildApiUri(std::move(route));
    Request request{.method = Method::Post, .url = url, .body = std::move(body)};
    co_return co_await send(std::move(request));
}

} // namespace

// hide travels as a number, not a JSON boolean: true gives "hide": 1 and false gives "hide": 0.
QCoro::Task<Response> postMatchResult(
    qint64 tournamentId, qint64 matchNumber, qint64 result1, qint64 result2, bool hide)
{
    return post(QStringLiteral("/zenqua/v1/match-result"),
        zq::json::requestBody({{"tournament_id", tournamentId}, {"match_number", matchNumber},
            {"result_1", result1}, {"result_2", result2}, {"hide", hide ? 1 : 0}}));
}

// The body has no hide member, so a correction says nothing about it.
QCoro::Task<Response> postChangeMatchResult(
    qint64 tournamentId, qint64 matchNumber, qint64 result1, qint64 result2)
{
    return post(QStringLiteral("/zenqua/v1/change-match-result"),
        zq::json::requestBody({{"tournament_id", tournamentId}, {"match_number", matchNumber},
            {"result_1", result1}, {"result_2", result2}}));
}

QCoro::Task<Response> postRoundEndAction(qint64 tournamentId, QString action)
{
    return post(QStringLiteral("/zenqua/v1/round-end-action"),
        zq::json::requestBody({{"tournament_id", tournamentId}, {"action", action}}));
}

} // namespace zq::app::api
