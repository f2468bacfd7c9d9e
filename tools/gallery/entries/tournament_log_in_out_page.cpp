// The log in/out page as the server's answer arrives (the user has just been
// registered), and as it shows when nobody is signed in.
#include "../gallery_registry.h"

#include <QPointer>

#include "app/widgets/tournament_log_in_out_page.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/services/clock.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

using namespace zq::app;

namespace zq::gallery {

namespace {

class Opener : public Screen
{ };

// The page closes itself a moment after its answer shows; the picture is
// taken first, and the gallery then waits for the close.
QCoro::Task<void> untilClosed(AppShell &shell, QPointer<TournamentLogInOutPage> page)
{
    while (page && shell.navigator()->current() == page.data())
        co_await Clock::instance().delay(20);
}

const GalleryEntry registered(
    "tournament_log_in_out_page", [](GalleryContext &context) -> QCoro::Task<void> {
        context.shell.setHome(new Opener);
        co_await context.signInWithDemoTournament();
        context.server.script(QStringLiteral("/zenqua/v1/tournament-register"),
            {.body = R"({"success":true,"action":"registered"})"});
        auto *page = new TournamentLogInOutPage;
        context.shell.navigator()->push(page);
        co_await context.untilLoaded(page);
        context.afterPicture
            = [&shell = context.shell, page = QPointer(page)] { return untilClosed(shell, page); };
    });

const GalleryEntry missing(
    "tournament_log_in_out_page_signed_out", [](GalleryContext &context) -> QCoro::Task<void> {
        context.shell.setHome(new Opener);
        auto *page = new TournamentLogInOutPage;
        context.shell.navigator()->push(page);
        co_await context.untilLoaded(page);
        context.afterPicture
            = [&shell = context.shell, page = QPointer(page)] { return untilClosed(shell, page); };
    });

} // namespace

} // namespace zq::gallery
