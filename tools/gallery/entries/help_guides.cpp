// The picture guide on a step page and on its closing question, and the
// page of next steps after the general guide with its dialog open.
#include "../gallery_registry.h"

#include "app/help/help_data.h"
#include "app/help/image_help_screen.h"
#include "app/help/post_help_options_page.h"
#include "app/navigation/first_screens.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/page_view.h"

#include <QPointer>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include <chrono>

using namespace zq::app;

namespace zq::gallery {

namespace {

// The guide over the main page, showing its page `index`.
QCoro::Task<void> showGuide(GalleryContext &context, const HelpGuide &guide, int index)
{
    co_await context.signInWithDemoTournament();
    context.shell.setHome(createMainScreen(false));
    auto *screen = new ImageHelpScreen(guide);
    context.shell.navigator()->push(screen);
    if (auto *pager = screen->findChild<PageView *>(QStringLiteral("pager")))
        pager->jumpToPage(index);
    co_await context.untilLoaded(screen);
}

const GalleryEntry stepPage("image_help_screen",
    [](GalleryContext &context) { return showGuide(context, example2Guide, 4); });

const GalleryEntry questionPage("image_help_screen_question", [](GalleryContext &context) {
    return showGuide(context, logInTournamentGuide, logInTournamentGuide.pageCount() - 1);
});

const GalleryEntry optionsPage(
    "post_help_options_page", [](GalleryContext &context) -> QCoro::Task<void> {
        context.shell.setHome(createMainScreen(false));
        Navigator *navigator = context.shell.navigator();
        navigator->push(new PostHelpOptionsPage);
        // The page opens its dialog after its first frame.
        QPointer<Navigator> guard(navigator);
        while (guard && guard->depth() < 3)
            co_await qCoro(guard.data(), &Navigator::stackChanged);
        // The dialog lays itself out and fades in after it is pushed.
        co_await QCoro::sleepFor(std::chrono::milliseconds(400));
    });

} // namespace

} // namespace zq::gallery
