#include "app_links/app_links_plugin.h"
#include "engine_window.h"
#include "file_selector/file_selector_plugin.h"
#include "geolocation/geolocation_plugin.h"
#include "url_launcher/url_launcher_plugin.h"

namespace {

// The cloud SDK's authentication and core plugins keep their places in the
// order, but nothing in the application calls them: they open no channel.
void CloudAuthPluginRegisterWithRegistrar(ZqPluginRegistrarRef) {}
void CloudCorePluginRegisterWithRegistrar(ZqPluginRegistrarRef) {}

struct Plugin {
  const char* name;
  void (*registerWith)(ZqPluginRegistrarRef);
};

constexpr Plugin kPlugins[] = {
    {"AppLinksPlugin", AppLinksPluginRegisterWithRegistrar},
    {"FileSelectorPlugin", FileSelectorPluginRegisterWithRegistrar},
    {"CloudAuthPlugin", CloudAuthPluginRegisterWithRegistrar},
    {"CloudCorePlugin", CloudCorePluginRegisterWithRegistrar},
    {"GeolocationPlugin", GeolocationPluginRegisterWithRegistrar},
    {"UrlLauncherPlugin", UrlLauncherPluginRegisterWithRegistrar},
};

}  // namespace

void RegisterPlatformPlugins(ZqEngineRef engine) {
  for (const Plugin& plugin : kPlugins) {
    plugin.registerWith(ZqEngineGetPluginRegistrar(engine, plugin.name));
  }
}
