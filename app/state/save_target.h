// Where a save goes, and how the end of an action request brings the screens
// back to what the site holds.
//
// A save goes to the tournament the screen shows. Should the selected
// tournament (`selected_tournament_id`) have changed since the screen drew it,
// the screen is out of date: it is reloaded instead, and nothing is saved to
// a tournament the user did not see.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <exception>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "app/api/api_request.h"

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

// Reloads tournament `id` after an action of the page that holds `context`
// failed, and ends when the reload has come back. A reload that fails too
// leaves the page as it was, with its data and the user's edits, and says so
// in the bar, so that the user can press again.
QCoro::Task<void> reloadAfterFailure(QWidget *context, qint64 id);

// What a page says when an action request of its own fails.
struct ActionFailure
{
    // The page's own text of the failure (most put describeError(error) into
    // one of their texts); networkErrorText when not given.
    std::function<QString(const std::exception &error)> text = {};
    // Shows the text, completed by actionFailureText; the page's bar in the
    // default colour when not given.
    std::function<void(const QString &shown)> show = {};
    // What the page fetches again of its own, beside the tournament, when
    // the outcome is not known (a list of candidates).
    std::function<void()> reloadAlso = {};
};

// What a page reads of a reply that the site took before it goes on (the id
// of what the site made, say). It throws zq::json::ReadError when the reply
// lacks it: the request then fails as one whose reply cannot be read.
using ReplyReading = std::function<void(const api::Response &reply)>;

// How an action request ended.
struct ActionOutcome
{
    // The site's reply, when one came.
    std::optional<api::Response> reply;
    // The site took the action and said so (handleApiResponse's success),
    // and the page read what it needs of the reply.
    bool taken = false;
    // No reply that could be read: the failure has been shown. With a reply,
    // a success that could not be read: the site did act.
    bool failed = false;
    // The request may have reached the site without a reply that counts
    // (outcomeUnknown).
    bool unknown = false;
    // The screen of the page went while the request ran: nothing was shown.
    bool gone = false;
};

// Awaits `sending`, an action request of the page that holds `context`, and
// judges its reply with handleApiResponse, then hands a success to `read`.
// A request that fails (any exception, a success reply that cannot be read
// included) is shown as `failure` says; when its outcome is not known,
// `reloads` (the tournament the page shows, none for a page that shows none)
// is reloaded before this ends, so that the press that awaits it stays busy
// until the page shows what the site holds and the same press can go again.
// Ends quietly, with nothing shown or reloaded, when the page's screen goes
// meanwhile.
QCoro::Task<ActionOutcome> sendAction(QWidget *context, std::optional<qint64> reloads,
    QCoro::Task<api::Response> sending, ActionFailure failure, ReplyReading read = {});

} // namespace zq::app
