// A test double of one platform plugin library: its registration entry only
// records which registrar it was given. The build compiles this file once per
// plugin with the plugin's header, entry and name.
#include ZQ_TEST_PLUGIN_HEADER

#include "fake_log.h"

extern "C" void ZQ_TEST_PLUGIN_ENTRY(ZqPluginRegistrarRef registrar)
{
    zq_test::RecordF(
        "plugin %s registrar=%s", ZQ_TEST_PLUGIN_NAME, zq_test::HexPointer(registrar).c_str());
}
