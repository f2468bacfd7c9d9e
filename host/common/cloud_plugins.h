// The cloud SDK's authentication and core plugins, which are linked into the
// host rather than shipped as libraries beside it.
#ifndef ZQ_HOST_CLOUD_PLUGINS_H
#define ZQ_HOST_CLOUD_PLUGINS_H

#include "engine/engine_api.h"

void CloudAuthPluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar);
void CloudCorePluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar);

#endif
