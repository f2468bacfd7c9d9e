/*
 * Hands the caller a new LaunchPage under a fixed object name.
 */
#include "app/launch_page.h"
#include "app/navigator_key.h"

zq::Screen *createHomeScreen()
{
    auto *screen = new LaunchPage;
    screen->setObjectName(QStringLiteral("home_screen"));
    return screen;
}
