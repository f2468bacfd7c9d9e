#include "app/state/save_target.h"

#include <QtCore/QLoggingCategory>

#include "app/providers/tournament_provider.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "toolkit/services/preferences.h"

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

} // namespace zq::app
