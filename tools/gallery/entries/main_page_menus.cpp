// The main page's menus and sheets: the settings menu, the information menu,
// the share dialog with its QR code, the tournament options sheet, the help
// guides menu and the question before a tournament of another site is taken.
#include "../gallery_registry.h"

#include "app/providers/tournament_provider.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "app/tournament-view/hub/tournament_link.h"
#include "app/tournament-view/main_page.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/popup_menu.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

using namespace zq::app;

namespace zq::gallery {

namespace {

QCoro::Task<MainPage *> openMainPage(GalleryContext &context)
{
    co_await context.signInWithDemoTournament();
    Preferences &preferences = Preferences::instance();
    co_await preferences.setString(
        zq::app::preference_keys::selected_website, context.site.toString());
    co_await preferences.setString(zq::app::preference_keys::privacy_policy_url,
        context.site.toString() + QStringLiteral("/privacy"));
    co_await preferences.setString(zq::app::preference_keys::terms_of_service_url,
        context.site.toString() + QStringLiteral("/terms"));
    auto *page = new MainPage;
    context.shell.setHome(page);
    // The pages' own reloads start from the event loop: give them a turn,
    // then wait until none runs.
    co_await Clock::instance().delay(20);
    QPointer<TournamentProvider> tournament = &AppState::of(&context.shell)->tournament();
    while (tournament && tournament->isLoading())
        co_await Clock::instance().delay(20);
    co_return page;
}

// A popup menu is a window of its own; the picture is of the main window, so
// the menu is drawn into it where it opened.
QCoro::Task<void> showMenuOf(GalleryContext &context, const char *buttonName)
{
    MainPage *page = co_await openMainPage(context);
    QToolButton *button = page->findChild<QToolButton *>(QString::fromLatin1(buttonName));
    if (!button)
        co_return;
    button->click();
    co_await Clock::instance().delay(600);
    QMenu *menu = openMenu();
    if (!menu)
        co_return;
    const QPixmap picture = menu->grab();
    const QSize size = picture.size() / picture.devicePixelRatio();
    QPoint at = context.shell.mapFromGlobal(menu->pos());
    // Kept inside the window, as the platform keeps a menu on its screen.
    at.setX(qBound(0, at.x(), qMax(0, context.shell.width() - size.width())));
    auto *copy = new QLabel(&context.shell);
    copy->setPixmap(picture);
    copy->setGeometry(QRect(at, size).intersected(context.shell.rect()));
    copy->show();
    copy->raise();
    // The menu closes as one closed without a choice does, and the page hears
    // it before the picture is taken: the menu goes only once its outcome is
    // heard, so no step of the page is left waiting for it.
    menu->hide();
    while (openMenu())
        co_await Clock::instance().delay(20);
}

const GalleryEntry settingsMenu("main_page_settings_menu",
    [](GalleryContext &context) { return showMenuOf(context, "settings_menu_button"); });

const GalleryEntry informationMenu("main_page_information_menu",
    [](GalleryContext &context) { return showMenuOf(context, "information_menu_button"); });

const GalleryEntry shareDialog(
    "share_tournament_dialog", [](GalleryContext &context) -> QCoro::Task<void> {
        MainPage *page = co_await openMainPage(context);
        page->_showQrCodeDialog();
        co_await Clock::instance().delay(600);
    });

const GalleryEntry optionsSheet(
    "tournament_options_sheet", [](GalleryContext &context) -> QCoro::Task<void> {
        MainPage *page = co_await openMainPage(context);
        page->_showTournamentOptions();
        co_await Clock::instance().delay(600);
    });

const GalleryEntry helpGuidesMenu(
    "help_guides_menu", [](GalleryContext &context) -> QCoro::Task<void> {
        MainPage *page = co_await openMainPage(context);
        page->_showHelpGuidesMenu();
        co_await Clock::instance().delay(600);
    });

const GalleryEntry siteChange(
    "site_change_confirmation", [](GalleryContext &context) -> QCoro::Task<void> {
        MainPage *page = co_await openMainPage(context);
        // A code of a club whose site lives in a folder of another host.
        page->_processQrCodeValue(tournamentLinkFor(
            QStringLiteral("https://tennis-club-riverside.example.org/liga"), 12));
        co_await Clock::instance().delay(600);
    });

} // namespace

} // namespace zq::gallery
