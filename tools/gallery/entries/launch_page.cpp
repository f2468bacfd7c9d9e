// The application's first screen as it shows while the start-up values are
// read.
#include "../gallery_registry.h"

#include "app/launch_page.h"
#include "toolkit/ui/app_shell.h"

namespace {

const zq::gallery::GalleryEntry launchPage(
    "launch_page", [](zq::gallery::GalleryContext &context) -> QCoro::Task<void> {
        context.shell.setHome(new LaunchPage);
        co_return;
    });

} // namespace
