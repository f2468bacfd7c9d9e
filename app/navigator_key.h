// The application's handles for code without a screen of its own: the one
// screen stack and the factory of the home screen it returns to.
#pragma once

#include "toolkit/ui/navigator_key.h"

namespace zq {
class Screen;
}

namespace zq::app {

// The one handle of the application's screen stack; services without a
// screen of their own reach the current screen's context through it.
extern zq::NavigatorKey navigatorKey;

// A new first screen for a stack that is cleared back to the start (after a
// sign-out or an expired session): the home page.
zq::Screen *createHomeScreen();

// The main page, the screen a signed-in user lives in; `showGeneralHelp`
// opens the general help guide once it shows.
zq::Screen *createMainScreen(bool showGeneralHelp);

// The tournament picker on the tournaments the user organises; a choice there
// selects a tournament and closes it with true.
zq::Screen *createOrganisedTournamentsScreen();

} // namespace zq::app
