/*
 * Sets up the shared candidate page for additions to the special group: the constructor passes one
 * CandidatePageKind to CandidateActionPage, whose loading and act() do the work.
 */
#include "app/player-mgmt/special_group_add.h"

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The designated initialisers have to keep the order in which CandidatePageKind declares its
// fields.
AddToSpecialGroupPage::AddToSpecialGroupPage(QWidget *parent)
    : CandidateActionPage(
        CandidatePageKind{
            .objectName = QStringLiteral("add_to_special_group_page"),
            .candidatesRoute = QStringLiteral("/zenqua/v1/special-group-candidates"),
            .actionRoute = QStringLiteral("/zenqua/v1/add-to-special-group"),
            .actionField = "player_id",
            .title = &AppLocalizations::add_to_special_group_title,
            .emptyText = &AppLocalizations::no_players_to_select,
            .iconName = QStringLiteral("group_add"),
            .colour = CandidatePageKind::Colour::Adds,
            .reading = CandidateReading::Action,
            .offersAllPlayers = false,
        },
        parent)
{ }

} // namespace zq::app
