/*
 * Normalises the host once in the constructor, so that building an address later is plain joining.
 * Headers are completed on a copy at each call, leaving the stored list as it was given.
 */
#include "toolkit/platform/tile_source.h"

#include "toolkit/services/http_terms.h"
#include "toolkit/services/settings.h"

namespace zq {

TileSource::TileSource(QString host, QString applicationId, Headers headers)
    : m_applicationId(std::move(applicationId))
    , m_headers(std::move(headers))
{
    m_base = host.trimmed();
    if (!m_base.contains(QLatin1String("://")))
        m_base.prepend(QLatin1String("https://"));
    // tileUrl() puts its own slash after the base, so one left here would double it.
    while (m_base.endsWith(QLatin1Char('/')))
        m_base.chop(1);
}

TileSource TileSource::fromSettings()
{
    return TileSource(Settings::tileHost(), Settings::applicationId());
}

QUrl TileSource::tileUrl(const tiles::TileId &tile) const
{
    return QUrl(QStringLiteral("%1/%2/%3/%4.png").arg(m_base).arg(tile.z).arg(tile.x).arg(tile.y));
}

TileSource::Headers TileSource::requestHeaders() const
{
    Headers headers = m_headers;
    // A caller's own value wins; a second one is not added.
    if (!findHeader(headers, "User-Agent"))
        headers.append({QByteArrayLiteral("User-Agent"), userAgent(m_applicationId)});
    return headers;
}

QByteArray TileSource::userAgent(const QString &applicationId)
{
    return QByteArray(kComponentName) + " (" + applicationId.toUtf8() + ")";
}

} // namespace zq
