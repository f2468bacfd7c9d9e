// Where a save of the match-play screens goes.
//
// A save goes to the tournament the screen shows. Should the selected
// tournament (`selected_tournament_id`) have changed since the screen drew it,
// the screen is out of date: it is reloaded instead, and nothing is saved to
// a tournament the user did not see.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <exception>
#include <optional>

#include <qcoro/qcorotask.h>

class QWidget;

namespace zq::app {

// The id to save to: `shownId`, when it is the stored selection. Otherwise
// none; then the stored selection (when there is one) is reloaded into the
// application state of `context`, not awaited.
std::optional<qint64> tournamentToSave(QWidget *context, qint64 shownId);

// Starts a reload of tournament `id` in the application state of `context`;
// nobody waits for it, the state's change redraws the screens.
void startReload(QWidget *context, qint64 id);

// Reloads tournament `id` in the application state of `context` and ends when
// the reload has come back, so that a press that awaits it stays busy until
// the screens show what the site holds.
QCoro::Task<void> reloadTournamentOf(QWidget *context, qint64 id);

} // namespace zq::app
