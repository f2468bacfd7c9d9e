// The pages the setup wizard opens on top of the current screen: joining the
// tournament as a player, adding players from the site's users, registering
// a new player. Each is created without arguments and reads the selected
// tournament itself.
#pragma once

namespace zq {
class Screen;
}

namespace zq::app {

zq::Screen *createTournamentLogInOutPage();
zq::Screen *createAddPlayerPage();
zq::Screen *createCreatePlayerPage();

} // namespace zq::app
