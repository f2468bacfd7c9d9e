#include "app/tournament-view/final-four/final_four_save.h"

#include <exception>

#include "app/services/common_functions.h"
#include "app/state/save_target.h"
#include "toolkit/ui/screen.h"

namespace zq::app {

QCoro::Task<void> finishFinalFourSave(
    QWidget *card, qint64 tournamentId, QCoro::Task<api::Response> sending)
{
    // The card's own step would end at a screen that has gone; this one
    // checks the same after each wait.
    const zq::StillShown shown(card);
    bool unknown = false;
    try {
        const api::Response reply = co_await sending;
        if (!shown)
            co_return;
        const bool taken = co_await handleApiResponse(card, reply);
        if (!shown)
            co_return;
        if (taken)
            startReload(card, tournamentId);
    } catch (const std::exception &error) {
        if (!shown)
            co_return;
        showError(card, actionFailureText(card, networkErrorText(card, error), error));
        unknown = outcomeUnknown(error);
    }
    // The card takes its next press on what the site holds.
    if (unknown)
        co_await reloadTournamentOf(card, tournamentId);
}

} // namespace zq::app
