#include "app/state/save_target.h"

#include <QtCore/QLoggingCategory>

#include <utility>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/screen.h"

namespace zq::app {

Q_LOGGING_CATEGORY(lcSaveTarget, "zq.app.match_play")

std::optional<qint64> tournamentToSave(QWidget *context, qint64 shownId)
{
    const std::optional<qint64> stored
        = zq::Preferences::instance().getInt(preference_keys::selected_tournament_id);
    if (stored && shownId > 0 && *stored == shownId)
        return shownId;
    qCDebug(lcSaveTarget) << "the screen shows tournament" << shownId << "but" << stored.value_or(0)
                          << "is selected: nothing is saved";
    if (stored && *stored > 0)
        startReload(context, *stored);
    return std::nullopt;
}

void startReload(QWidget *context, qint64 id)
{
    if (AppState *state = AppState::of(context)) {
        // The task runs on by itself when its handle goes.
        auto reload = state->tournament().reloadTournament(id);
        Q_UNUSED(reload);
    }
}

QCoro::Task<void> reloadTournamentOf(QWidget *context, qint64 id)
{
    // The state outlives the screens; it is looked up before the wait.
    if (TournamentProvider *state = AppState::tournamentOf(context))
        co_await state->reloadTournament(id);
}

QCoro::Task<void> reloadAfterFailure(QWidget *context, qint64 id)
{
    TournamentProvider *state = AppState::tournamentOf(context);
    if (!state)
        co_return;
    // The bar goes to the screen: the widget that asked may be rebuilt meanwhile.
    const zq::StillShown shown(context);
    QString failure;
    const bool reloaded
        = co_await state->reloadTournament(id, TournamentProvider::ReloadFailure::Kept, &failure);
    if (!reloaded && !failure.isEmpty() && shown)
        showError(
            shown.screen(), AppLocalizations::of(shown.screen()).tournament_reload_failed(failure));
}

QCoro::Task<ActionOutcome> sendAction(QWidget *context, std::optional<qint64> reloads,
    QCoro::Task<api::Response> sending, ActionFailure failure, ReplyReading read)
{
    // The page's own step would end at a screen that has gone; this one
    // checks the same after each wait.
    const zq::StillShown shown(context);
    ActionOutcome outcome;
    try {
        outcome.reply = co_await sending;
        if (!shown) {
            outcome.gone = true;
            co_return outcome;
        }
        const bool taken = co_await handleApiResponse(context, *outcome.reply);
        if (!shown) {
            outcome.gone = true;
            co_return outcome;
        }
        if (taken && read)
            read(*outcome.reply);
        outcome.taken = taken;
        co_return outcome;
    } catch (const std::exception &error) {
        outcome.gone = !shown;
        if (!outcome.gone) {
            qCDebug(lcSaveTarget) << context->objectName()
                                  << "an action request failed:" << error.what();
            outcome.failed = true;
            outcome.unknown = outcomeUnknown(error);
            const QString text = actionFailureText(context,
                failure.text ? failure.text(error) : networkErrorText(context, error), error);
            if (failure.show)
                failure.show(text);
            else
                zq::showMessageBar(context, text);
        }
    }
    if (!outcome.unknown)
        co_return outcome;
    // The site may have acted: the page shows what it holds before the
    // same press can go again.
    if (failure.reloadAlso)
        failure.reloadAlso();
    if (reloads)
        co_await reloadAfterFailure(context, *reloads);
    co_return outcome;
}

} // namespace zq::app
