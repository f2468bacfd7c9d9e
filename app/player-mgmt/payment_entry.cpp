/*
 * Sets up the shared candidate page for recording payments: routes, posted field, texts and look
 * go to CandidateActionPage, whose act() handles a chosen id.
 */
#include "app/player-mgmt/payment_entry.h"

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The designated initialisers must keep the order in which CandidatePageKind declares its fields,
// or the code does not compile.
TemporaryEnterPaymentPage::TemporaryEnterPaymentPage(QWidget *parent)
    : CandidateActionPage(
        CandidatePageKind{
            .objectName = QStringLiteral("temporary_enter_payment_page"),
            .candidatesRoute = QStringLiteral("/zenqua/v1/payment-candidates"),
            .actionRoute = QStringLiteral("/zenqua/v1/tournament-enter-payment"),
            .actionField = "confirm_payment",
            .title = &AppLocalizations::confirm_payments_title,
            .emptyText = &AppLocalizations::all_payments_recorded,
            .iconName = QStringLiteral("payment"),
            .colour = CandidatePageKind::Colour::Adds,
            .reading = CandidateReading::Action,
            .offersAllPlayers = false,
        },
        parent)
{ }

} // namespace zq::app
