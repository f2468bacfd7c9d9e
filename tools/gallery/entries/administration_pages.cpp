// The registration page, the profile page with its deletion question, and
// the tournament creation with its confirmation, its work under way and a
// catalogue that failed to load.
#include "../gallery_registry.h"

#include "app/player-mgmt/edit_user_profile.h"
#include "app/player-mgmt/register_page.h"
#include "app/tournament-mgmt/create_tournament_page.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/services/clock.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

namespace zq::gallery {

namespace {

// A first screen under the page, so that it shows its back arrow.
zq::Screen *underneath()
{
    auto *screen = new zq::Screen;
    screen->setObjectName(QStringLiteral("below"));
    return screen;
}

// Pushes the page over the placeholder home and suspends until the context reports it loaded, so a
// caller that acts on the page afterwards finds it ready.
QCoro::Task<void> showPage(GalleryContext &context, zq::Screen *page)
{
    context.shell.setHome(underneath());
    context.shell.navigator()->push(page);
    co_await context.untilLoaded(page);
}

// The lambda hands back showPage's task without awaiting it, so it need not be a coroutine itself.
// Unlike the other entries here, it does not sign in first.
const GalleryEntry registerPage(
    "register_page", [](GalleryContext &context) { return showPage(context, new RegisterPage); });

QCoro::Task<EditProfilePage *> profilePage(GalleryContext &context)
{
    co_await context.signInWithDemoTournament();
    // Scripted before the page is built and pushed, so that the reply is in place whenever the
    // page asks for the profile.
    context.server.script(QStringLiteral("/zenqua/v1/get-profile"),
        {.body = R"({"success":true,"user":{"ID":101,"email":"jana@example.org",
            "first_name":"Jana","last_name":"Nováková","display_name":"Jana N."}})"});
    auto *page = new EditProfilePage;
    co_await showPage(context, page);
    co_return page;
}

const GalleryEntry editProfile("edit_profile_page",
    [](GalleryContext &context) -> QCoro::Task<void> { co_await profilePage(context); });

const GalleryEntry deleteProfileDialog(
    "edit_profile_delete_dialog", [](GalleryContext &context) -> QCoro::Task<void> {
        // profilePage returns only after the load, so the question opens over a filled page.
        EditProfilePage *page = co_await profilePage(context);
        page->_showDeleteConfirmationDialog();
    });

QCoro::Task<CreateTournamentPage *> createPage(GalleryContext &context)
{
    co_await context.signInWithDemoTournament();
    auto *page = new CreateTournamentPage;
    co_await showPage(context, page);
    co_return page;
}

const GalleryEntry createTournament("create_tournament_page",
    [](GalleryContext &context) -> QCoro::Task<void> { co_await createPage(context); });

const GalleryEntry createTournamentConfirm(
    "create_tournament_confirm_dialog", [](GalleryContext &context) -> QCoro::Task<void> {
        CreateTournamentPage *page = co_await createPage(context);
        page->confirmCreate(21);
    });

const GalleryEntry createTournamentBusy(
    "create_tournament_busy", [](GalleryContext &context) -> QCoro::Task<void> {
        CreateTournamentPage *page = co_await createPage(context);
        // The creation is still under way when the picture is taken.
        context.server.script(QStringLiteral("/zenqua/v1/add-tournament"),
            {.body = R"({"success_code":"tournament_created","tournament_id":8})",
                .delayMs = 60000});
        // Nothing here waits for the creation to finish. Its reply is held for 60000 ms while the
        // entry ends after the 50 ms below, so the page is caught in between, with the request
        // still unanswered.
        page->createTournament(21);
        co_await zq::Clock::instance().delay(50);
    });

const GalleryEntry createTournamentError(
    "create_tournament_types_error", [](GalleryContext &context) -> QCoro::Task<void> {
        // createPage signs in and pushes in one go; here the same steps are spelled out so that
        // both replies can be scripted between them. The sign-in runs without them, and the page
        // loads with them.
        co_await context.signInWithDemoTournament();
        context.server.script(QStringLiteral("/zenqua/v1/check-update/0"), {.body = "999"});
        context.server.script(QStringLiteral("/zenqua/v1/tournament-detail/0"),
            {.status = 500, .body = R"({"message":"Database unavailable"})"});
        // This relies on untilLoaded ending for a failed load too; otherwise the entry would never
        // finish.
        co_await showPage(context, new CreateTournamentPage);
    });

} // namespace

} // namespace zq::gallery
