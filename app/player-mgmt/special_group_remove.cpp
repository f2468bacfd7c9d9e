/*
 * Sets up the shared candidate page for removals from the special group, passing
 * CandidateActionPage the routes, texts and look it works with.
 */
#include "app/player-mgmt/special_group_remove.h"

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The id field is player_id, the same as for adding, so the direction of the change rests on
// actionRoute.
RemoveFromSpecialGroupPage::RemoveFromSpecialGroupPage(QWidget *parent)
    : CandidateActionPage(
        CandidatePageKind{
            .objectName = QStringLiteral("remove_from_special_group_page"),
            .candidatesRoute = QStringLiteral("/zenqua/v1/remove-special-group-candidates"),
            .actionRoute = QStringLiteral("/zenqua/v1/remove-from-special-group"),
            .actionField = "player_id",
            .title = &AppLocalizations::remove_from_special_group_title,
            .emptyText = &AppLocalizations::special_group_is_empty,
            .iconName = QStringLiteral("group_remove"),
            .colour = CandidatePageKind::Colour::Removes,
            .reading = CandidateReading::Action,
            .offersAllPlayers = false,
        },
        parent)
{ }

} // namespace zq::app
