/*
 * Connects the web links a program is started with to its application over two method channels. At
 * registration, a start that carries a link first tries to hand it to a running program and, when
 * that works, only schedules its own end. Otherwise it answers getInitialLink with its own link,
 * if any, and tries to listen on the relay, whose later links go out as onLink.
 */
#include "app_links/app_links_plugin.h"

#include <QtCore/QCborMap>

#include <unistd.h>

#include "link_relay.h"
#include "engine/method_channel.h"

namespace {

// The first argument that is a web address is the link the program was
// started with.
QString initialLink(ZqEngineRef engine)
{
    for (int i = 0; i < ZqEngineGetArgumentCount(engine); ++i) {
        const QString argument = QString::fromUtf8(ZqEngineGetArgument(engine, i));
        if (zq::applinks::isLink(argument))
            return argument;
    }
    return {};
}

class AppLinks
{
public:
    AppLinks(ZqMessengerRef messenger, QString initial)
        : m_channel(messenger, QStringLiteral("zenqua/app_links"))
        , m_events(messenger, QStringLiteral("zenqua/app_links/events"))
        , m_initial(std::move(initial))
    {
        m_channel.setMethodCallHandler([this](const zq::MethodCall &call,
                                           zq::MethodChannel::Responder respond) {
            if (call.method == QLatin1String("getInitialLink")) {
                // Null tells the caller that this start carried no link. The answer is the same on
                // each call, since m_initial is not changed after construction.
                respond(zq::MethodReply::success(
                    m_initial.isEmpty() ? QCborValue(QCborValue::Null) : QCborValue(m_initial)));
            } else {
                respond(zq::MethodReply::notImplemented());
            }
        });
    }

    void deliver(const QString &link)
    {
        QCborMap arguments;
        arguments.insert(QStringLiteral("link"), link);
        m_events.invokeMethod(QStringLiteral("onLink"), arguments);
    }

private:
    zq::MethodChannel m_channel;
    zq::MethodChannel m_events;
    QString m_initial;
};

} // namespace

extern "C" void AppLinksPluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar)
{
    ZqEngineRef engine = ZqPluginRegistrarGetEngine(registrar);
    const QString link = initialLink(engine);
    const QString name = zq::applinks::relayName(static_cast<qulonglong>(getuid()));

    // A program already running takes the link over; this start then ends.
    if (!link.isEmpty() && zq::applinks::handOver(name, link)) {
        zq::applinks::endThisStart();
        return;
    }

    auto links = std::make_shared<AppLinks>(ZqPluginRegistrarGetMessenger(registrar), link);
    // The relay's callback holds a plain pointer, so the AppLinks object must outlive the relay;
    // both go to the registrar.
    AppLinks *target = links.get();
    auto relay
        = zq::applinks::listen(name, [target](const QString &handed) { target->deliver(handed); });
    zq::keepWithRegistrar(registrar, links);
    // Without a relay, as when another program already answers under the name, getInitialLink
    // still works but no onLink arrives.
    if (relay)
        zq::keepWithRegistrar(registrar, std::move(relay));
}
