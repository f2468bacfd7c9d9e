/*
 * Sets up the shared candidate page for taking payments back, differing from the recording page in
 * data alone; _removePayment() passes the id on to act().
 */
#include "app/player-mgmt/payment_remove.h"

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The two routes and the action field belong together: candidates come from the first route, and
// the removal is posted under "remove_payment".
TemporaryRemovePaymentPage::TemporaryRemovePaymentPage(QWidget *parent)
    : CandidateActionPage(
        CandidatePageKind{
            .objectName = QStringLiteral("temporary_remove_payment_page"),
            .candidatesRoute = QStringLiteral("/zenqua/v1/remove-payment-candidates"),
            .actionRoute = QStringLiteral("/zenqua/v1/tournament-remove-payment"),
            .actionField = "remove_payment",
            .title = &AppLocalizations::remove_payments_title,
            .emptyText = &AppLocalizations::no_payments_to_remove,
            .iconName = QStringLiteral("remove_circle_outline"),
            .colour = CandidatePageKind::Colour::Removes,
            .reading = CandidateReading::Action,
            .offersAllPlayers = false,
        },
        parent)
{ }

} // namespace zq::app
