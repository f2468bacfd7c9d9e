// Registers the platform plugins with an engine.
#pragma once

#include "engine/engine_api.h"

// Asks the engine for each plugin's registrar, in a fixed order, and hands it
// to the plugin's registration entry.
void registerPlatformPlugins(ZqEngineRef engine);
