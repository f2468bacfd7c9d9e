#include "toolkit/platform/tile_source.h"

#include <algorithm>

#include "toolkit/services/settings.h"

namespace zq {

TileSource::TileSource(QString host, QString applicationId, Headers headers)
    : applicationId_(std::move(applicationId)), headers_(std::move(headers)) {
  base_ = host.trimmed();
  if (!base_.contains(QLatin1String("://"))) base_.prepend(QLatin1String("https://"));
  while (base_.endsWith(QLatin1Char('/'))) base_.chop(1);
}

TileSource TileSource::fromSettings() {
  return TileSource(Settings::tileHost(), Settings::applicationId());
}

QUrl TileSource::tileUrl(const tiles::TileId& tile) const {
  return QUrl(QStringLiteral("%1/%2/%3/%4.png").arg(base_).arg(tile.z).arg(tile.x).arg(tile.y));
}

TileSource::Headers TileSource::requestHeaders() const {
  Headers headers = headers_;
  const bool hasUserAgent = std::any_of(headers.cbegin(), headers.cend(), [](const auto& header) {
    return header.first.compare("User-Agent", Qt::CaseInsensitive) == 0;
  });
  if (!hasUserAgent) headers.append({QByteArrayLiteral("User-Agent"), userAgent(applicationId_)});
  return headers;
}

QByteArray TileSource::userAgent(const QString& applicationId) {
  return QByteArray(kComponentName) + " (" + applicationId.toUtf8() + ")";
}

}  // namespace zq
