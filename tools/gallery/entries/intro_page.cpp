// The introduction on its first slide, on its last one, and with a picture
// that is missing.
#include "../gallery_registry.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QToolButton>

#include <chrono>
#include <functional>

#include <qcoro/qcorotimer.h>

#include "app/tournament-view/intro_page.h"
#include "toolkit/platform/assets.h"
#include "toolkit/ui/app_shell.h"

using namespace zq::app;

namespace {

using zq::gallery::GalleryContext;

// Polls every 20 ms with no time limit, so a condition that never comes true keeps the entry
// waiting. The function is taken by value, so it lives in the coroutine's frame across the
// suspensions.
QCoro::Task<void> until(std::function<bool()> done)
{
    while (!done())
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
}

IntroPage *showIntro(GalleryContext &context)
{
    // The page's callback is a coroutine that ends at once.
    auto *intro = new IntroPage([]() -> QCoro::Task<void> { co_return; });
    context.shell.setHome(intro);
    return intro;
}

const zq::gallery::GalleryEntry firstSlide(
    "intro_page", [](GalleryContext &context) -> QCoro::Task<void> {
        showIntro(context);
        // With no co_await in the body, this is what makes the lambda a coroutine.
        co_return;
    });

const zq::gallery::GalleryEntry lastSlide(
    "intro_page_last_slide", [](GalleryContext &context) -> QCoro::Task<void> {
        IntroPage *intro = showIntro(context);
        co_await until([intro] { return intro->isLoaded(); });
        // Slide 0 is already showing, so counting starts at 1: with four slides it would click
        // three times. Each click waits for the previous turn to register.
        for (int slide = 1; slide < IntroPage::kSlideCount; ++slide) {
            intro->findChild<QToolButton *>(QStringLiteral("intro_next"))->click();
            co_await until([intro, slide] { return intro->currentSlide() == slide; });
        }
        // The turn's animation comes to rest.
        co_await QCoro::sleepFor(std::chrono::milliseconds(400));
    });

const zq::gallery::GalleryEntry missingPicture(
    "intro_page_missing_picture", [](GalleryContext &context) -> QCoro::Task<void> {
        // An assets folder without the introduction's pictures.
        static QTemporaryDir empty;
        // Set before the page is built. The directory is static because it is deleted with its
        // object, and the path must outlive this coroutine.
        zq::Assets::setFolder(empty.path());
        showIntro(context);
        co_return;
    });

} // namespace
