// The cloud SDK's authentication and core plugins, which are linked into the
// host rather than shipped as libraries beside it.
#pragma once

#include "engine/engine_api.h"

void CloudAuthPluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar);
void CloudCorePluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar);
