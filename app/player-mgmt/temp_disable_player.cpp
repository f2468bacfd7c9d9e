/*
 * Sets up the shared candidate page for suspending players by passing CandidateActionPage a
 * description with its routes, texts and look.
 */
#include "app/player-mgmt/temp_disable_player.h"

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The action field is disable_player here, not player_id as on the special-group pages, and
// offersAllPlayers is on, which those pages leave off.
TemporaryDisablePlayerPage::TemporaryDisablePlayerPage(QWidget *parent)
    : CandidateActionPage(
        CandidatePageKind{
            .objectName = QStringLiteral("temporary_disable_player_page"),
            .candidatesRoute = QStringLiteral("/zenqua/v1/disable-player-candidates"),
            .actionRoute = QStringLiteral("/zenqua/v1/tournament-disable-player"),
            .actionField = "disable_player",
            .title = &AppLocalizations::suspend_player_title,
            .emptyText = &AppLocalizations::no_active_players_to_suspend,
            .iconName = QStringLiteral("pause_circle_outline"),
            .colour = CandidatePageKind::Colour::Suspends,
            .reading = CandidateReading::Action,
            .offersAllPlayers = true,
        },
        parent)
{ }

} // namespace zq::app
