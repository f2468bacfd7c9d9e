#include "app/launch_page.h"
#include "app/navigator_key.h"

// The pages these make arrive with their own screens; until then a plain
// screen holds their place.

zq::Screen *createHomeScreen()
{
    auto *screen = new zq::Screen;
    screen->setObjectName(QStringLiteral("home_screen"));
    return screen;
}

zq::Screen *createMainScreen(bool showGeneralHelp)
{
    Q_UNUSED(showGeneralHelp);
    auto *screen = new zq::Screen;
    screen->setObjectName(QStringLiteral("main_screen"));
    return screen;
}
