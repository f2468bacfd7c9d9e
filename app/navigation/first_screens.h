// The screens that code below the pages opens: the first screen of a stack
// cleared back to the start, and the pages it goes on to. They are made in
// app/first_screens.cpp, at the application's root, the one place that
// includes these pages for the folders below them.
#pragma once

namespace zq {
class Screen;
}

namespace zq::app {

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
