// Registers the platform plugins with an engine.
#ifndef ZQ_HOST_PLUGIN_REGISTRANT_H
#define ZQ_HOST_PLUGIN_REGISTRANT_H

#include "engine/engine_api.h"

// Asks the engine for each plugin's registrar, in a fixed order, and hands it
// to the plugin's registration entry.
void RegisterPlatformPlugins(ZqEngineRef engine);

#endif
