/*
 * Makes the page behind each destination and pushes it on the navigator handed in. The page
 * openers share pushPage(), and their result is whatever the navigator's push delivers. The rating
 * dialog and the toggle tiles need no navigator and go past it.
 */
#include "app/tournament-view/hub/main_page_destinations.h"

#include "app/player-mgmt/edit_user_profile.h"
#include "app/services/rating_dialog.h"
#include "app/services/session.h"
#include "app/tournament-mgmt/add_admin_page.h"
#include "app/tournament-mgmt/create_tournament_page.h"
#include "app/tournament-mgmt/qr_scanner_page.h"
#include "app/tournament-mgmt/select_website_page.h"
#include "app/widgets/tournament_toggle_button.h"
#include "toolkit/ui/navigator.h"

#include <QWidget>

namespace zq::app {

namespace destinations {

namespace {

// Made outside the coroutine that pushes the page (rule 1 in toolkit/ui/screen_task.h).
std::function<void()> siteChosen(WebsiteSelected onWebsiteSelected)
{
    // The page has stored the site already; the opener learns which one.
    return [onWebsiteSelected = std::move(onWebsiteSelected)] {
        // An empty std::function throws when called, so an opener that passed no callback is
        // skipped. The site is read from the session at the moment of the choice, not when the
        // page was opened, and the task the callback returns is not awaited.
        if (onWebsiteSelected)
            onWebsiteSelected(Session::instance().site());
    };
}

QCoro::Task<QVariant> pushPage(zq::Navigator *navigator, zq::Screen *page)
{
    // The openers make their page before anyone has checked the navigator. With none to take it
    // over, the page is deleted here, and the caller receives a null value.
    if (!navigator) {
        delete page;
        co_return QVariant();
    }
    co_return co_await navigator->push(page);
}

} // namespace

QCoro::Task<QVariant> openSiteChoicePage(
    zq::Navigator *navigator, WebsiteSelected onWebsiteSelected)
{
    auto *page = new SelectWebsitePage(siteChosen(std::move(onWebsiteSelected)));
    co_return co_await pushPage(navigator, page);
}

QCoro::Task<void> openRatingDialog(QWidget *context)
{
    co_await showRatingDialog(context);
}

QCoro::Task<QVariant> openQrScannerPage(zq::Navigator *navigator)
{
    auto *page = new QrScannerPage;
    co_return co_await pushPage(navigator, page);
}

QWidget *makeTournamentToggleTiles(QWidget *parent)
{
    return new TournamentToggleButton(parent);
}

QCoro::Task<QVariant> openAddAdministratorPage(zq::Navigator *navigator)
{
    auto *page = new AddAdminPage;
    co_return co_await pushPage(navigator, page);
}

QCoro::Task<QVariant> openProfilePage(zq::Navigator *navigator)
{
    auto *page = new EditProfilePage;
    co_return co_await pushPage(navigator, page);
}

QCoro::Task<QVariant> openCreateTournamentPage(zq::Navigator *navigator)
{
    auto *page = new CreateTournamentPage;
    co_return co_await pushPage(navigator, page);
}

} // namespace destinations

} // namespace zq::app
