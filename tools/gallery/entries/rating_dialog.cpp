// The rating dialog with three of its five stars chosen.
#include "../gallery_registry.h"

#include <QtWidgets/QToolButton>

#include <chrono>
#include <functional>

#include <qcoro/qcorotimer.h>

#include "app/services/rating_dialog.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

using namespace zq::app;

namespace {

// Tests first and sleeps 20 ms between tests, with no time limit. `done` is taken by value, so it
// lives on in the coroutine while that is suspended.
QCoro::Task<void> until(std::function<bool()> done)
{
    while (!done())
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
}

const zq::gallery::GalleryEntry ratingDialog(
    "rating_dialog", [](zq::gallery::GalleryContext &context) -> QCoro::Task<void> {
        auto *below = new zq::Screen;
        below->setObjectName(QStringLiteral("gallery_background"));
        context.shell.setHome(below);
        zq::AppShell *shell = &context.shell;
        showRatingDialog(below);
        // The star may not exist yet when showRatingDialog() returns, so it is looked for by name
        // until it does. Nothing suspends between the last test and the click, so the second
        // lookup finds it too.
        co_await until([shell] {
            return shell->findChild<QToolButton *>(QStringLiteral("rating_star_3")) != nullptr;
        });
        shell->findChild<QToolButton *>(QStringLiteral("rating_star_3"))->click();
    });

} // namespace
