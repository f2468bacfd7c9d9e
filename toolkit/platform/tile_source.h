// Where the map's tiles come from and how they are asked for: the standard
// tile service's {z}/{x}/{y}.png under the tile host, with a "User-Agent"
// naming the map component and the application.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include "toolkit/platform/tile_math.h"

namespace zq {

class TileSource
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // The map component's own name in the "User-Agent".
    static constexpr const char kComponentName[] = "ZqMapView";

    // `host` is the tile host's base address; one without a scheme is https.
    TileSource(QString host, QString applicationId, Headers headers = {});
    // The tile host and application id of the settings.
    static TileSource fromSettings();

    QUrl tileUrl(const tiles::TileId &tile) const;
    // The headers given, plus a "User-Agent" of the component's name and the
    // application id in parentheses unless they already hold one.
    Headers requestHeaders() const;

    static QByteArray userAgent(const QString &applicationId);

private:
    QString m_base;
    QString m_applicationId;
    Headers m_headers;
};

} // namespace zq
