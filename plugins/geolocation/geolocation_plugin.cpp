/*
 * Answers location calls on the zenqua/geolocation channel from Qt's default position source. The
 * handler passes the calls to one Geolocation object, which creates the source when it is first
 * needed and keeps it for later calls. Questions about the service and the permission are answered
 * at once. A position request is answered later, by whichever signal of the source comes first: a
 * position or an error.
 */
#include "geolocation/geolocation_plugin.h"

#include <QtCore/QCborMap>
#include <QtCore/QPointer>
#include <QtPositioning/QGeoPositionInfoSource>

#include "engine/method_channel.h"

namespace {

// Permission answers of the channel.
enum Permission {
    Denied = 0,
    DeniedForever = 1,
    WhileInUse = 2,
    Always = 3,
    UnableToDetermine = 4
};

constexpr int kPositionTimeoutMs = 30000;

class Geolocation
{
public:
    // The desktop asks for no per-application permission: a position source
    // that exists may be used; without one there is nothing to ask for.
    bool serviceEnabled()
    {
        return source() != nullptr
            && source()->supportedPositioningMethods()
            != QGeoPositionInfoSource::NoPositioningMethods;
    }
    // The existence of a source alone decides: 2 with one, 4 without. The other values of the enum
    // do not come from here.
    int permission() { return source() ? WhileInUse : UnableToDetermine; }

    void currentPosition(zq::MethodChannel::Responder respond)
    {
        if (!serviceEnabled()) {
            respond(zq::MethodReply::error(QStringLiteral("location_services_disabled"),
                QStringLiteral("no position source")));
            return;
        }
        QGeoPositionInfoSource *s = source();
        s->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
        auto answered = std::make_shared<bool>(false);
        // Shared because finish is copied into both slots before the list is filled; each copy
        // must see the connections added afterwards.
        auto connections = std::make_shared<QList<QMetaObject::Connection>>();
        auto finish = [respond, answered, connections](const zq::MethodReply &reply) {
            if (*answered)
                return;
            *answered = true;
            // The source outlives the request, so slots left connected would pile up and run again
            // on the updates of later requests.
            for (const auto &c : *connections)
                QObject::disconnect(c);
            respond(reply);
        };
        *connections << QObject::connect(
            s, &QGeoPositionInfoSource::positionUpdated, s, [finish](const QGeoPositionInfo &info) {
                QCborMap map;
                map.insert(QStringLiteral("latitude"), info.coordinate().latitude());
                map.insert(QStringLiteral("longitude"), info.coordinate().longitude());
                // The attribute is NaN when the source reported no horizontal accuracy.
                map.insert(QStringLiteral("accuracy"),
                    info.attribute(QGeoPositionInfo::HorizontalAccuracy));
                map.insert(QStringLiteral("timestamp"), info.timestamp().toMSecsSinceEpoch());
                finish(zq::MethodReply::success(map));
            });
        *connections << QObject::connect(s, &QGeoPositionInfoSource::errorOccurred, s,
            [finish](QGeoPositionInfoSource::Error error) {
                // Every error other than a timeout goes out as location_services_disabled, missing
                // access rights included.
                finish(error == QGeoPositionInfoSource::UpdateTimeoutError
                        ? zq::MethodReply::error(QStringLiteral("timeout"))
                        : zq::MethodReply::error(QStringLiteral("location_services_disabled")));
            });
        // Asked for only after both signals are connected, so that an answer given during this
        // call is not lost.
        s->requestUpdate(kPositionTimeoutMs);
    }

private:
    QGeoPositionInfoSource *source()
    {
        // The flag records the attempt, not its success: on a machine without a source the null is
        // kept and the search is not repeated on each call.
        if (!m_looked) {
            m_looked = true;
            m_source.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
        }
        return m_source.get();
    }

    bool m_looked = false;
    std::unique_ptr<QGeoPositionInfoSource> m_source;
};

} // namespace

extern "C" void GeolocationPluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar)
{
    auto geolocation = std::make_shared<Geolocation>();
    auto channel = std::make_shared<zq::MethodChannel>(
        ZqPluginRegistrarGetMessenger(registrar), QStringLiteral("zenqua/geolocation"));
    // The handler holds a plain pointer, so the object has to outlive the channel.
    Geolocation *g = geolocation.get();
    channel->setMethodCallHandler(
        [g](const zq::MethodCall &call, zq::MethodChannel::Responder respond) {
            if (call.method == QLatin1String("isLocationServiceEnabled")) {
                respond(zq::MethodReply::success(g->serviceEnabled()));
            } else if (call.method == QLatin1String("checkPermission")
                || call.method == QLatin1String("requestPermission")) {
                respond(zq::MethodReply::success(g->permission()));
            } else if (call.method == QLatin1String("getCurrentPosition")) {
                g->currentPosition(std::move(respond));
            } else {
                respond(zq::MethodReply::notImplemented());
            }
        });
    // Kept state ends in the order it was kept: the channel goes first, so no
    // call reaches a destroyed source.
    zq::keepWithRegistrar(registrar, channel);
    zq::keepWithRegistrar(registrar, geolocation);
}
