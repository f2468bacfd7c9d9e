#include "app/tournament-view/final-four/final_four_save.h"

#include <utility>

#include "app/services/common_functions.h"
#include "app/state/save_target.h"

namespace zq::app {

QCoro::Task<void> finishFinalFourSave(
    QWidget *card, qint64 tournamentId, QCoro::Task<api::Response> sending)
{
    ActionFailure failure{{}, [card](const QString &text) { showError(card, text); }};
    // The card takes its next press on what the site holds.
    const ActionOutcome outcome
        = co_await sendAction(card, tournamentId, std::move(sending), std::move(failure));
    if (outcome.taken && !outcome.gone)
        startReload(card, tournamentId);
}

} // namespace zq::app
