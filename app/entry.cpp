#include <QtCore/QDebug>

#include "app/main.h"
#include "app/services/ad_service.h"
#include "engine/engine_api.h"
#include "toolkit/platform/memory_reuse.h"

using namespace zq::app;

// The application's entry routine, which the engine runs inside its view.
__attribute__((visibility("default"))) int main()
{
    if (!ensureToolkitBinding())
        return 1;
    // A league's detail comes and goes megabytes at a time.
    zq::keepFreedMemoryForReuse();
    // The desktop has no system bars to style, and the advertising service's
    // initialisation is not called on this platform.
    qDebug() << "advertising: initialisation skipped on this platform";
    // Not waited for: an advertisement may be ready by the first user action.
    adMobService().loadAd();
    runApp(static_cast<QWidget *>(ZqEngineGetRootWidget(ZqEngineGetRunning())));
    return 0;
}
