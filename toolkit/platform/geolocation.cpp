/*
 * Sends requests to the geolocation plugin and converts its loosely typed CBOR answers. Each
 * public method awaits call(), which returns the value of a successful reply and throws
 * PlatformError otherwise, so the methods deal only with the shape of the value. The exception
 * reaches the caller when the returned task is awaited.
 */
#include "toolkit/platform/geolocation.h"

#include <QtCore/QCborMap>

#include "toolkit/platform/platform_channels.h"
#include "toolkit/platform/platform_error.h"

namespace zq {

namespace {

QCoro::Task<QCborValue> call(QString method)
{
    const MethodReply reply
        = co_await PlatformChannels::invoke(QString::fromLatin1(channels::kGeolocation), method);
    switch (reply.kind) {
    case MethodReply::Kind::Success:
        co_return reply.value;
    case MethodReply::Kind::Error:
        throw PlatformError(reply.errorCode, reply.errorMessage);
    // Leaves the switch for the throw below, which gives a missing service the code "unavailable".
    case MethodReply::Kind::NotImplemented:
        break;
    }
    throw PlatformError(
        QStringLiteral("unavailable"), QStringLiteral("the geolocation service is not available"));
}

LocationPermission toPermission(const QCborValue &value)
{
    // Any non-integer becomes -1 and so fails the range check. 2 gives WhileInUse; 7 or a string
    // gives UnableToDetermine. The upper bound relies on UnableToDetermine staying the last
    // enumerator.
    const qint64 raw = value.isInteger() ? value.toInteger() : -1;
    if (raw < 0 || raw > static_cast<qint64>(LocationPermission::UnableToDetermine)) {
        return LocationPermission::UnableToDetermine;
    }
    return static_cast<LocationPermission>(raw);
}

double toDouble(const QCborValue &value)
{
    // A whole number may arrive as a CBOR integer, so 52 gives 52.0; a value of another type gives
    // 0.
    return value.isInteger() ? static_cast<double>(value.toInteger()) : value.toDouble();
}

} // namespace

QCoro::Task<bool> Geolocation::isLocationServiceEnabled()
{
    const QCborValue value = co_await call(QStringLiteral("isLocationServiceEnabled"));
    co_return value.toBool(false);
}

QCoro::Task<LocationPermission> Geolocation::checkPermission()
{
    co_return toPermission(co_await call(QStringLiteral("checkPermission")));
}

QCoro::Task<LocationPermission> Geolocation::requestPermission()
{
    co_return toPermission(co_await call(QStringLiteral("requestPermission")));
}

QCoro::Task<GeoPosition> Geolocation::getCurrentPosition()
{
    const QCborValue value = co_await call(QStringLiteral("getCurrentPosition"));
    const QCborMap map = value.toMap();
    const QCborValue latitude = map.value(QStringLiteral("latitude"));
    const QCborValue longitude = map.value(QStringLiteral("longitude"));
    if (!value.isMap() || !(latitude.isDouble() || latitude.isInteger())
        || !(longitude.isDouble() || longitude.isInteger())) {
        throw PlatformError(QStringLiteral("bad_position"),
            QStringLiteral("the geolocation service sent no position"));
    }
    GeoPosition position;
    position.latitude = toDouble(latitude);
    position.longitude = toDouble(longitude);
    position.accuracy = toDouble(map.value(QStringLiteral("accuracy")));
    position.timestamp = map.value(QStringLiteral("timestamp")).toInteger();
    co_return position;
}

} // namespace zq
