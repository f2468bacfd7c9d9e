#include "plugin_registrant.h"

#include "app_links/app_links_plugin.h"
#include "cloud_plugins.h"
#include "file_selector/file_selector_plugin.h"
#include "geolocation/geolocation_plugin.h"
#include "url_launcher/url_launcher_plugin.h"

namespace {

struct PlatformPlugin
{
    const char *name;
    void (*registerWithRegistrar)(ZqPluginRegistrarRef registrar);
};

} // namespace

void registerPlatformPlugins(ZqEngineRef engine)
{
    // The entries of the plugin libraries are imported, so their addresses are
    // only known at run time: the table is built on each call.
    const PlatformPlugin plugins[] = {
        {"AppLinksPlugin", AppLinksPluginRegisterWithRegistrar},
        {"FileSelectorPlugin", FileSelectorPluginRegisterWithRegistrar},
        {"CloudAuthPlugin", CloudAuthPluginRegisterWithRegistrar},
        {"CloudCorePlugin", CloudCorePluginRegisterWithRegistrar},
        {"GeolocationPlugin", GeolocationPluginRegisterWithRegistrar},
        {"UrlLauncherPlugin", UrlLauncherPluginRegisterWithRegistrar},
    };
    for (const PlatformPlugin &plugin : plugins) {
        plugin.registerWithRegistrar(ZqEngineGetPluginRegistrar(engine, plugin.name));
    }
}
