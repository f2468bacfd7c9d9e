/*
 * Creates the wizard's pages without a parent and returns them as plain screens, so callers need
 * not include the page classes.
 */
#include "app/tournament-view/settings/wizard_pages.h"

#include "app/player-mgmt/add_player_tournament.h"
#include "app/player-mgmt/create_player.h"
#include "app/widgets/tournament_log_in_out_page.h"

namespace zq::app {

zq::Screen *createTournamentLogInOutPage()
{
    return new TournamentLogInOutPage;
}

zq::Screen *createAddPlayerPage()
{
    return new AddPlayerPage;
}

zq::Screen *createCreatePlayerPage()
{
    return new CreatePlayerPage;
}

} // namespace zq::app
