// The application's first screen on a first start: the language dialog over
// the launch screen; and a later start whose position permission was refused
// again, with the refusal dialog over the first screen.
#include "../gallery_registry.h"

#include <chrono>
#include <functional>
#include <memory>

#include <qcoro/qcorotimer.h>

#include "app/launch_page.h"
#include "app/services/preference_keys.h"
#include "tests/support/fake_plugins.h"
#include "toolkit/platform/platform_channels.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

namespace {

using zq::gallery::GalleryContext;

QCoro::Task<void> until(std::function<bool()> done)
{
    while (!done())
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
}

const zq::gallery::GalleryEntry languageDialog(
    "launch_page", [](GalleryContext &context) -> QCoro::Task<void> {
        // An empty store: the first start opens the language dialog.
        context.shell.setHome(new LaunchPage);
        zq::Navigator *navigator = context.shell.navigator();
        co_await until([navigator] { return navigator->depth() == 2; });
    });

const zq::gallery::GalleryEntry refusalDialog(
    "launch_page_permission_refused", [](GalleryContext &context) -> QCoro::Task<void> {
        static std::unique_ptr<zq::test::FakePlugins> plugins;
        plugins = std::make_unique<zq::test::FakePlugins>();
        const QString geolocation = QString::fromLatin1(zq::channels::kGeolocation);
        plugins->setValue(geolocation, QStringLiteral("checkPermission"), 0);
        plugins->setValue(geolocation, QStringLiteral("requestPermission"), 1);
        zq::Preferences &preferences = zq::Preferences::instance();
        co_await preferences.setBool(zq::app::preference_keys::language_dialog_shown, true);
        co_await preferences.setBool(zq::app::preference_keys::intro_seen, true);
        co_await preferences.setBool(zq::app::preference_keys::has_selected_website, false);
        context.shell.setHome(new LaunchPage);
        zq::Navigator *navigator = context.shell.navigator();
        co_await until([navigator] { return navigator->depth() == 2; });
    });

} // namespace
