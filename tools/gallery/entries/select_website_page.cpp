// The site choice: the first start's explanation page with its help dialog,
// the choice page with the directory of the stand-in site, a site chosen
// from it, and that site's details with their map.
#include "../gallery_registry.h"

#include <QtWidgets/QPushButton>

#include <chrono>
#include <functional>
#include <memory>

#include <qcoro/qcorotimer.h>

#include "app/tournament-mgmt/pre_select_website_page.h"
#include "app/tournament-mgmt/select_website_page.h"
#include "tests/support/fake_plugins.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

namespace {

using zq::gallery::GalleryContext;

// A condition that already holds ends this without a sleep. There is no time limit, so callers
// wait only for what their own last step brings about. The function is copied into the coroutine,
// which keeps a lambda written in the call alive across the sleeps.
QCoro::Task<void> until(std::function<bool()> done)
{
    while (!done())
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
}

// Three clubs near the default position; the map's tiles are asked of the
// stand-in site, which has none, so the map shows its plain background.
void serveDirectory(GalleryContext &context)
{
    // Static, because the fakes must still be there when this function has returned and the page
    // is running. On a second call the new set is built before the old one is destroyed.
    static std::unique_ptr<zq::test::FakePlugins> plugins;
    plugins = std::make_unique<zq::test::FakePlugins>();
    qputenv("ZQ_TILE_HOST", context.site.toString().toUtf8());
    // The three sites write the same kinds of value differently: positions as strings and as
    // numbers, flags as true, 1, "1", "TRUE", "true", "True" and 0. The last site has no
    // description. The page has to cope with each form, so keep the mixture when editing.
    context.server.script(QStringLiteral("/zenqua/v1/websites"), {.body = R"({"websites": [
            {"website": "https://tennis-club-brno.example", "description": "Tennis and padel club with six outdoor courts and two halls, open all year round.", "latitude": "49.19", "longitude": "16.61", "singles_tennis": true, "doubles_tennis": 1, "doubles_padel": "1"},
            {"website": "https://beach.example/club", "description": "Beach volleyball on the river", "latitude": 50.08, "longitude": 14.42, "beach_volleyball": "TRUE"},
            {"website": "https://pingpong.example", "latitude": 50.21, "longitude": 15.83, "singles_table_tennis": "true", "doubles_table_tennis": "True", "squash": 0}
        ]})"});
}

// Serves the directory before the page exists, so that its first request is already answered. The
// page comes back while it may still be loading; callers wait for it. Its callback does nothing.
SelectWebsitePage *showChoicePage(GalleryContext &context)
{
    serveDirectory(context);
    auto *page = new SelectWebsitePage([] {});
    context.shell.setHome(page);
    return page;
}

// Picks row 0 as a user would. The page must already be on the shell, and its directory must hold
// at least one site.
QCoro::Task<void> chooseFirstSite(GalleryContext &context, SelectWebsitePage *page)
{
    // Comes before the lookup, because the list and its rows are needed below and the result is
    // not tested for null.
    co_await context.untilLoaded(page);
    auto *list = page->findChild<zq::DropDown *>(QStringLiteral("website_list"));
    list->setCurrentIndex(0);
    // The signal is sent by hand after the index is set, so whoever hears it finds row 0 already
    // current.
    emit list->activated(0);
}

const zq::gallery::GalleryEntry preSelection(
    "pre_select_website_page", [](GalleryContext &context) -> QCoro::Task<void> {
        // Nothing is awaited here; the co_return is what makes the lambda a coroutine.
        context.shell.setHome(new PreSelectWebsitePage);
        co_return;
    });

const zq::gallery::GalleryEntry helpDialog(
    "website_help_dialog", [](GalleryContext &context) -> QCoro::Task<void> {
        auto *page = new PreSelectWebsitePage;
        context.shell.setHome(page);
        zq::Navigator *navigator = context.shell.navigator();
        // The button is looked up only after loading, since the click below relies on it being
        // there.
        co_await until([page] { return page->isLoaded(); });
        page->findChild<QPushButton *>(QStringLiteral("which_website"))->click();
        // Depth 2 is the home page plus the dialog over it.
        co_await until([navigator] { return navigator->depth() == 2; });
    });

const zq::gallery::GalleryEntry choicePage(
    "select_website_page", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await context.untilLoaded(showChoicePage(context));
    });

const zq::gallery::GalleryEntry siteChosen(
    "select_website_page_chosen", [](GalleryContext &context) -> QCoro::Task<void> {
        // The argument is evaluated first, so the page is on the shell before the wait inside
        // chooseFirstSite() begins.
        co_await chooseFirstSite(context, showChoicePage(context));
    });

const zq::gallery::GalleryEntry siteDetails(
    "website_details_dialog", [](GalleryContext &context) -> QCoro::Task<void> {
        SelectWebsitePage *page = showChoicePage(context);
        co_await chooseFirstSite(context, page);
        // Follows the choice, because the details are those of the chosen site.
        page->findChild<QPushButton *>(QStringLiteral("website_details"))->click();
        zq::Navigator *navigator = context.shell.navigator();
        co_await until([navigator] { return navigator->depth() == 2; });
        // The tile requests have been answered (with nothing).
        co_await QCoro::sleepFor(std::chrono::milliseconds(300));
    });

} // namespace
