#include "cloud_plugins.h"

// The application calls neither plugin, so they keep their place in the
// registration order but open no channel.

void CloudAuthPluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar)
{
    (void)registrar;
}

void CloudCorePluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar)
{
    (void)registrar;
}
