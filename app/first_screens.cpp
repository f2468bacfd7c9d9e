/*
 * Creates the concrete page for each entry point and returns it as a plain zq::Screen, so callers
 * need not know the page classes.
 */
#include "app/navigation/first_screens.h"
#include "app/tournament-view/home_page.h"
#include "app/tournament-view/main_page.h"
#include "app/tournament-view/table_page.h"

namespace zq::app {

zq::Screen *createHomeScreen()
{
    return new HomePage;
}

zq::Screen *createMainScreen(bool showGeneralHelp)
{
    return new MainPage(showGeneralHelp);
}

zq::Screen *createOrganisedTournamentsScreen()
{
    return new TablePage(TablePage::kOrganisedFilter);
}

} // namespace zq::app
