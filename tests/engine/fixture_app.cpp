// A stand-in application: its entry routine marks the view it ran in and
// echoes calls on a channel, so tests see that it ran and can talk to it.
#include <QtWidgets/QWidget>

#include "engine/engine_api.h"
#include "engine/method_channel.h"

__attribute__((visibility("default"))) int main()
{
    ZqEngineRef engine = ZqEngineGetRunning();
    auto *root = static_cast<QWidget *>(ZqEngineGetRootWidget(engine));
    if (!root)
        return 1;
    root->setProperty("fixture_entry_ran", root->property("fixture_entry_ran").toInt() + 1);
    auto *echo
        = new zq::MethodChannel(ZqEngineGetMessenger(engine), QStringLiteral("fixture/echo"));
    echo->setMethodCallHandler(
        [](const zq::MethodCall &call, zq::MethodChannel::Responder respond) {
            respond(zq::MethodReply::success(call.arguments));
        });
    QObject::connect(root, &QObject::destroyed, [echo] { delete echo; });
    return 0;
}
