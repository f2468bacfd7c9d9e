// Registration entry of the file selector plugin.
#pragma once

#include "engine/engine_api.h"

#if defined(_WIN32)
#if defined(ZQ_FILE_SELECTOR_PLUGIN_BUILDING)
// The plugin's own build exports the entry; code that includes this header otherwise imports it.
#define ZQ_FILE_SELECTOR_PLUGIN_EXPORT __declspec(dllexport)
#else
#define ZQ_FILE_SELECTOR_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define ZQ_FILE_SELECTOR_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// C linkage keeps the name unmangled, so it can be found by name.
ZQ_FILE_SELECTOR_PLUGIN_EXPORT void FileSelectorPluginRegisterWithRegistrar(
    ZqPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
