// The device position, through the geolocation plugin.
#pragma once

#include <QtCore/QtGlobal>

#include <qcoro/qcorotask.h>

namespace zq {

// Values as the plugin sends them.
enum class LocationPermission {
    Denied = 0,
    DeniedForever = 1,
    WhileInUse = 2,
    Always = 3,
    UnableToDetermine = 4,
};

struct GeoPosition
{
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0; // metres
    qint64 timestamp = 0; // milliseconds since the epoch
};

// Every call throws zq::PlatformError when the service answers with an error
// or is not there at all (code "unavailable").
class Geolocation
{
public:
    static QCoro::Task<bool> isLocationServiceEnabled();
    static QCoro::Task<LocationPermission> checkPermission();
    static QCoro::Task<LocationPermission> requestPermission();
    // At best accuracy. Fails with code "location_services_disabled" when the
    // device's location services are off.
    static QCoro::Task<GeoPosition> getCurrentPosition();
};

} // namespace zq
