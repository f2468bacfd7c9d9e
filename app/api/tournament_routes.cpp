/*
 * Maps each tournament action to a route and a body or query, then sends it through one of two
 * helpers. Reads go through getRead, which counts a 200 alone as delivered; writes go through
 * postJson, where any 2xx counts. Four of the writes share the tournament-save route and differ
 * only in the members they send.
 */
#include "app/api/tournament_routes.h"

#include <utility>

#include "toolkit/services/json_body.h"

namespace zq::app::api {
namespace {

// Takes the body as finished bytes, so a whole JSON value and a short list of members go the same
// way.
QCoro::Task<Response> postJson(QString route, QByteArray body, bool contentTypeFirst = false)
{
    const QUrl url = co_await buildApiUri(std::move(route));
    Request request{.method = Method::Post,
        .url = url,
        .contentTypeFirst = contentTypeFirst,
        .body = std::move(body)};
    co_return co_await send(std::move(request));
}

// With json false and no `authorization`, send adds just the bearer header; a given
// `authorization` replaces that header's value.
QCoro::Task<Response> getRead(QString route, QueryParams query = {}, bool json = false,
    std::optional<QByteArray> authorization = std::nullopt)
{
    const QUrl url = co_await buildApiUri(std::move(route), std::move(query));
    Request request{.url = url,
        .json = json,
        .authorization = std::move(authorization),
        .delivered = Delivered::On200};
    co_return co_await send(std::move(request));
}

} // namespace

QCoro::Task<Response> getTournamentDetail(qint64 tournamentId)
{
    return getRead(QStringLiteral("/zenqua/v1/tournament-detail/") + QString::number(tournamentId));
}

// The empty braces stand for no query; they are needed to reach the later arguments. An empty
// `authorization` falls back to the usual bearer header.
QCoro::Task<Response> getCheckUpdate(qint64 tournamentId, std::optional<QByteArray> authorization)
{
    return getRead(QStringLiteral("/zenqua/v1/check-update/") + QString::number(tournamentId), {},
        false, std::move(authorization));
}

// All four parameters are sent each time, so an empty search still appears in the query as an
// empty value.
QCoro::Task<Response> getTournaments(qint64 filter, qint64 offset, qint64 limit, QString search)
{
    const QueryParams params{{QStringLiteral("filter"), QString::number(filter)},
        {QStringLiteral("offset"), QString::number(offset)},
        {QStringLiteral("limit"), QString::number(limit)}, {QStringLiteral("search"), search}};
    return getRead(QStringLiteral("/zenqua/v1/tournaments"), params);
}

QCoro::Task<Response> postTournamentSettings(zq::json::Json settings)
{
    return postJson(QStringLiteral("/zenqua/v1/tournament-save"), zq::json::toBytes(settings));
}

QCoro::Task<Response> postTournamentLocation(qint64 tournamentId, double latitude, double longitude)
{
    return postJson(QStringLiteral("/zenqua/v1/tournament-save"),
        zq::json::requestBody(
            {{"tournament_id", tournamentId}, {"latitude", latitude}, {"longitude", longitude}}));
}

// The order in the array decides the member: {11, 12, 13, 14} is sent as l1 = 11, p1 = 12, l2 =
// 13, p2 = 14. A caller that orders the players otherwise changes the pairing.
QCoro::Task<Response> postFinalPairing(qint64 tournamentId, std::array<qint64, 4> players)
{
    return postJson(QStringLiteral("/zenqua/v1/tournament-save"),
        zq::json::requestBody({{"tournament_id", tournamentId}, {"l1", players[0]},
            {"p1", players[1]}, {"l2", players[2]}, {"p2", players[3]}}));
}

QCoro::Task<Response> postFinalResult(qint64 tournamentId, qint64 result1, qint64 result2)
{
    return postJson(QStringLiteral("/zenqua/v1/tournament-save"),
        zq::json::requestBody(
            {{"tournament_id", tournamentId}, {"result_1", result1}, {"result_2", result2}}));
}

QCoro::Task<Response> postTournamentToggle(qint64 tournamentId, QString actionType)
{
    return postJson(QStringLiteral("/zenqua/v1/tournament-toggle"),
        zq::json::requestBody({{"tournament_id", tournamentId}, {"action_type", actionType}}));
}

// The id stands in the path and the body is empty, yet postJson still names a JSON Content-Type.
QCoro::Task<Response> postTournamentRegister(qint64 tournamentId)
{
    return postJson(
        QStringLiteral("/zenqua/v1/tournament-register/") + QString::number(tournamentId),
        QByteArray());
}

// The one call here that asks for Content-Type ahead of Authorization.
QCoro::Task<Response> postAddTournament(qint64 typeId)
{
    return postJson(QStringLiteral("/zenqua/v1/add-tournament"),
        zq::json::requestBody({{"tournament_type", typeId}}), true);
}

QCoro::Task<Response> postSetupExampleTournament(int exampleNumber)
{
    return postJson(QStringLiteral("/zenqua/v1/setup-example-tournament"),
        zq::json::requestBody({{"example_number", exampleNumber}}));
}

} // namespace zq::app::api
