/*
 * Sets up the shared candidate page that ends a suspension, passing CandidateActionPage the
 * description it works from.
 */
#include "app/player-mgmt/temp_restore_player.h"

#include "app/l10n/app_localizations.h"

namespace zq::app {

// Differs from the suspending page in more than routes, texts and look: the field is
// restore_player, and the candidates are read with CandidateReading::Restore instead of Action.
TemporaryRestorePlayerPage::TemporaryRestorePlayerPage(QWidget *parent)
    : CandidateActionPage(
        CandidatePageKind{
            .objectName = QStringLiteral("temporary_restore_player_page"),
            .candidatesRoute = QStringLiteral("/zenqua/v1/restore-player-candidates"),
            .actionRoute = QStringLiteral("/zenqua/v1/tournament-restore-player"),
            .actionField = "restore_player",
            .title = &AppLocalizations::restore_player_title,
            .emptyText = &AppLocalizations::no_players_to_restore,
            .iconName = QStringLiteral("play_circle_outline"),
            .colour = CandidatePageKind::Colour::Restores,
            .reading = CandidateReading::Restore,
            .offersAllPlayers = true,
        },
        parent)
{ }

} // namespace zq::app
