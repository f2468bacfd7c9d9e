// Registration entry of the app links plugin.
#pragma once

#include "engine/engine_api.h"

#if defined(_WIN32)
#if defined(ZQ_APP_LINKS_PLUGIN_BUILDING)
// The plugin's own build exports the entry; code that uses the plugin imports it.
#define ZQ_APP_LINKS_PLUGIN_EXPORT __declspec(dllexport)
#else
#define ZQ_APP_LINKS_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
// Keeps the entry visible even when the library is compiled with hidden symbols.
#define ZQ_APP_LINKS_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

ZQ_APP_LINKS_PLUGIN_EXPORT void AppLinksPluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
