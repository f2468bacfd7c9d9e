// The routes of a tournament: its detail, its change stamp, the list of
// tournaments, its settings and state, and creating one.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <array>
#include <optional>

#include <qcoro/qcorotask.h>

#include "app/api/api_request.h"
#include "toolkit/services/json_rules.h"

namespace zq::app::api {

// GET tournament-detail/<id>; delivered on 200 alone.
QCoro::Task<Response> getTournamentDetail(qint64 tournamentId);
// GET check-update/<id>: the change stamp as a bare number; delivered on 200
// alone. `authorization` fixes the bearer header's value (see Request).
QCoro::Task<Response> getCheckUpdate(
    qint64 tournamentId, std::optional<QByteArray> authorization = std::nullopt);
// GET tournaments with filter, offset, limit and search; delivered on 200.
QCoro::Task<Response> getTournaments(qint64 filter, qint64 offset, qint64 limit, QString search);

// POST tournament-save with the whole set of settings, as the detail page
// builds it from what the site delivered.
QCoro::Task<Response> postTournamentSettings(zq::json::Json settings);
// POST tournament-save {"tournament_id", "latitude", "longitude"}.
QCoro::Task<Response> postTournamentLocation(
    qint64 tournamentId, double latitude, double longitude);
// POST tournament-save {"tournament_id", "l1", "p1", "l2", "p2"}: the final
// four's pairs.
QCoro::Task<Response> postFinalPairing(qint64 tournamentId, std::array<qint64, 4> players);
// POST tournament-save {"tournament_id", "result_1", "result_2"}: the final's
// score.
QCoro::Task<Response> postFinalResult(qint64 tournamentId, qint64 result1, qint64 result2);

// POST tournament-toggle {"tournament_id", "action_type"} ("registration" or
// "tournament").
QCoro::Task<Response> postTournamentToggle(qint64 tournamentId, QString actionType);
// POST tournament-register/<id>, no body: signs the user in to the
// tournament, or out of it.
QCoro::Task<Response> postTournamentRegister(qint64 tournamentId);
// POST add-tournament {"tournament_type"}.
QCoro::Task<Response> postAddTournament(qint64 typeId);
// POST setup-example-tournament {"example_number"}.
QCoro::Task<Response> postSetupExampleTournament(int exampleNumber);

} // namespace zq::app::api
