// The routes of a tournament's players: the candidate lists and what is done
// to one of their players, adding and removing players and organisers.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <string>

#include <qcoro/qcorotask.h>

#include "app/api/api_request.h"

namespace zq::app::api {

// GET <route> with `tournament_id`: one of the candidate lists of the
// payment, suspension and special group pages (the route is the page's);
// delivered on 200 alone.
QCoro::Task<Response> getCandidates(QString route, qint64 tournamentId);
// GET users-all with `tournament_id` and `_` (now, in ms); delivered on 200.
QCoro::Task<Response> getUsersAll(qint64 tournamentId);
// GET admin-candidates with `tournament_id` and `_`; delivered on 200.
QCoro::Task<Response> getAdminCandidates(qint64 tournamentId);

// POST <route> {"tournament_id", <field>: playerId}: the action of a
// candidate page on one of its players (the route and the member that names
// the player are the page's).
QCoro::Task<Response> postCandidateAction(
    QString route, std::string field, qint64 tournamentId, qint64 playerId);
// POST add-player {"tournament_id", "player_to_add"}.
QCoro::Task<Response> postAddPlayer(qint64 tournamentId, qint64 playerId);
// POST remove-player {"tournament_id", "player_to_remove"}.
QCoro::Task<Response> postRemovePlayer(qint64 tournamentId, qint64 playerId);
// POST tournament-add-admin {"tournament_id", "player_id"}.
QCoro::Task<Response> postAddAdmin(qint64 tournamentId, qint64 playerId);

} // namespace zq::app::api
