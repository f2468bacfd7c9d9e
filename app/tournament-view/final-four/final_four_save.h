// The save of a final-four card: the pairing or the final's score goes to
// the site once, and the tournament reloads when the site has taken it, or
// when the outcome is unknown, so that the card shows what the site holds.
#pragma once

#include <QtCore/QtGlobal>

#include <qcoro/qcorotask.h>

#include "app/api/api_request.h"

class QWidget;

namespace zq::app {

// Awaits `sending`, the request that `card` sent for `tournamentId`, and
// handles its reply as every action's; a request that fails shows in the
// failure bar. Ends quietly as soon as the card no longer shows.
QCoro::Task<void> finishFinalFourSave(
    QWidget *card, qint64 tournamentId, QCoro::Task<api::Response> sending);

} // namespace zq::app
