/*
 * Reads the lists of players and candidates, and posts actions on one player. The reads meet in
 * getList, which accepts a 200 alone; the actions meet in postCandidateAction, where any 2xx will
 * do. Both wait for the address first and then hand the finished request to send.
 */
#include "app/api/player_routes.h"

#include <utility>

#include "toolkit/services/clock.h"
#include "toolkit/services/json_body.h"

namespace zq::app::api {
namespace {

// The lists take `tournament_id`; users-all and admin-candidates add a `_` of
// now, which no cache on the way answers, and name "Authorization" first.
QCoro::Task<Response> getList(QString route, qint64 tournamentId, bool uncached)
{
    QueryParams params{{QStringLiteral("tournament_id"), QString::number(tournamentId)}};
    if (uncached)
        params.append({QStringLiteral("_"), QString::number(zq::Clock::instance().nowMs())});
    const QUrl url = co_await buildApiUri(std::move(route), params);
    // One flag settles both the extra parameter and the header order: getCandidates passes false
    // and gets Content-Type first.
    Request request{.url = url, .contentTypeFirst = !uncached, .delivered = Delivered::On200};
    co_return co_await send(std::move(request));
}

} // namespace

QCoro::Task<Response> getCandidates(QString route, qint64 tournamentId)
{
    return getList(std::move(route), tournamentId, false);
}

QCoro::Task<Response> getUsersAll(qint64 tournamentId)
{
    return getList(QStringLiteral("/zenqua/v1/users-all"), tournamentId, true);
}

QCoro::Task<Response> getAdminCandidates(qint64 tournamentId)
{
    return getList(QStringLiteral("/zenqua/v1/admin-candidates"), tournamentId, true);
}

// The value of `field` becomes the key of the second member: tournament 7, player 42 and
// "player_to_add" give {"tournament_id": 7, "player_to_add": 42}.
QCoro::Task<Response> postCandidateAction(
    QString route, std::string field, qint64 tournamentId, qint64 playerId)
{
    const QUrl url = co_await buildApiUri(std::move(route));
    Request request{.method = Method::Post,
        .url = url,
        .contentTypeFirst = true,
        .body = zq::json::requestBody({{"tournament_id", tournamentId}, {field, playerId}})};
    co_return co_await send(std::move(request));
}

// Route and member name belong together: this route is sent player_to_add, while removing sends
// player_to_remove and adding an organiser sends player_id.
QCoro::Task<Response> postAddPlayer(qint64 tournamentId, qint64 playerId)
{
    return postCandidateAction(
        QStringLiteral("/zenqua/v1/add-player"), "player_to_add", tournamentId, playerId);
}

QCoro::Task<Response> postRemovePlayer(qint64 tournamentId, qint64 playerId)
{
    return postCandidateAction(
        QStringLiteral("/zenqua/v1/remove-player"), "player_to_remove", tournamentId, playerId);
}

QCoro::Task<Response> postAddAdmin(qint64 tournamentId, qint64 playerId)
{
    return postCandidateAction(
        QStringLiteral("/zenqua/v1/tournament-add-admin"), "player_id", tournamentId, playerId);
}

} // namespace zq::app::api
