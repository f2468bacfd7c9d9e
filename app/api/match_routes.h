// The routes of match play: a result, its correction, and the end of a round.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <qcoro/qcorotask.h>

#include "app/api/api_request.h"

namespace zq::app::api {

// POST match-result {"tournament_id", "match_number", "result_1", "result_2",
// "hide" (1 or 0)}.
QCoro::Task<Response> postMatchResult(
    qint64 tournamentId, qint64 matchNumber, qint64 result1, qint64 result2, bool hide);
// POST change-match-result {"tournament_id", "match_number", "result_1",
// "result_2"}.
QCoro::Task<Response> postChangeMatchResult(
    qint64 tournamentId, qint64 matchNumber, qint64 result1, qint64 result2);
// POST round-end-action {"tournament_id", "action"}.
QCoro::Task<Response> postRoundEndAction(qint64 tournamentId, QString action);

} // namespace zq::app::api
