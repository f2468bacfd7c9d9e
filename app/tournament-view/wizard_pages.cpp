#include "app/tournament-view/wizard_pages.h"

#include "toolkit/ui/screen.h"

// The pages these make arrive with their own screens; until then a plain
// screen holds their place.

namespace {

zq::Screen *placeholder(const char *name)
{
    auto *screen = new zq::Screen;
    screen->setObjectName(QString::fromLatin1(name));
    return screen;
}

} // namespace

zq::Screen *createTournamentLogInOutPage()
{
    return placeholder("tournament_log_in_out_page");
}

zq::Screen *createAddPlayerPage()
{
    return placeholder("add_player_page");
}

zq::Screen *createCreatePlayerPage()
{
    return placeholder("create_player_page");
}
