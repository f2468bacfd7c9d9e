#include "toolkit/platform/map_view.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtWidgets/QApplication>

#include "toolkit/platform/platform_log.h"

namespace zq {

namespace {

// What shows where no tile is (yet): loading, failed, or beyond the world.
const QColor kBackground(0xE0, 0xE0, 0xE0);
// About the tiles of a few screens; the rest are fetched again when needed.
constexpr int kCachedTiles = 256;

}  // namespace

MapView::MapView(QWidget* parent) : MapView(TileSource::fromSettings(), parent) {}

MapView::MapView(TileSource source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)), network_(new QNetworkAccessManager(this)) {
  loaded_.setMaxCost(kCachedTiles);
  setMouseTracking(false);
  setCursor(Qt::OpenHandCursor);
}

MapView::~MapView() = default;

MapView::TileKey MapView::keyOf(const tiles::TileId& tile) {
  return (quint64(tile.z) << 56) | (quint64(quint32(tile.x)) << 28) | quint64(quint32(tile.y));
}

void MapView::setCenter(const QGeoCoordinate& center) {
  center_ = center;
  update();
}

void MapView::setZoom(int zoom) {
  zoom_ = qBound(kMinZoom, zoom, kMaxZoom);
  update();
}

void MapView::setMarkers(const QList<MapMarker>& markers) {
  markers_ = markers;
  update();
}

QRectF MapView::visibleWorld() const {
  const QPointF middle = tiles::project(center_, zoom_);
  return {middle.x() - width() / 2.0, middle.y() - height() / 2.0, qreal(width()), qreal(height())};
}

QGeoCoordinate MapView::coordinateAt(const QPointF& point) const {
  return tiles::unproject(visibleWorld().topLeft() + point, zoom_);
}

QPointF MapView::pointOf(const QGeoCoordinate& coordinate) const {
  return tiles::project(coordinate, zoom_) - visibleWorld().topLeft();
}

void MapView::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);

  const QRectF world = visibleWorld();
  for (const tiles::PlacedTile& placed : tiles::tilesCovering(world, zoom_)) {
    const TileKey key = keyOf(placed.id);
    if (const QPixmap* picture = loaded_.object(key)) {
      painter.drawPixmap(placed.bounds.translated(-world.topLeft()), *picture, picture->rect());
    } else if (!pending_.contains(key) && !failed_.contains(key)) {
      requestTile(placed.id);
    }
  }

  for (const MapMarker& marker : markers_) {
    if (marker.picture.isNull()) continue;
    const QSizeF size = marker.picture.deviceIndependentSize();
    const QPointF at = pointOf(marker.position);
    painter.drawPixmap(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size),
                       marker.picture, marker.picture.rect());
  }
}

void MapView::requestTile(const tiles::TileId& tile) {
  pending_.insert(keyOf(tile));
  QNetworkRequest request(source_.tileUrl(tile));
  for (const auto& [name, value] : source_.requestHeaders()) request.setRawHeader(name, value);
  QNetworkReply* reply = network_->get(request);
  connect(reply, &QNetworkReply::finished, this, [this, reply, tile] { onTileReply(reply, tile); });
}

void MapView::onTileReply(QNetworkReply* reply, tiles::TileId tile) {
  reply->deleteLater();
  const TileKey key = keyOf(tile);
  pending_.remove(key);
  QPixmap picture;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() == QNetworkReply::NoError && status == 200) {
    picture.loadFromData(reply->readAll());
  }
  const bool loaded = !picture.isNull();
  if (loaded) {
    loaded_.insert(key, new QPixmap(std::move(picture)));
  } else {
    // Not asked for again while this view lives: a missing tile stays plain
    // rather than being fetched on every repaint.
    failed_.insert(key);
    qCDebug(lcPlatform) << "map tile" << tile.z << tile.x << tile.y << "failed:" << reply->error()
                        << status;
  }
  emit tileFinished(tile.z, tile.x, tile.y, loaded);
  update();
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = true;
  dragging_ = false;
  pressPoint_ = event->position();
  pressCenterPixel_ = tiles::project(center_, zoom_);
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return QWidget::mouseMoveEvent(event);
  const QPointF moved = event->position() - pressPoint_;
  if (!dragging_ && moved.manhattanLength() < QApplication::startDragDistance()) return;
  if (!dragging_) setCursor(Qt::ClosedHandCursor);
  dragging_ = true;
  center_ = tiles::unproject(pressCenterPixel_ - moved, zoom_);
  update();
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  pressed_ = false;
  if (dragging_) {
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
    return;
  }
  emit tapped(coordinateAt(event->position()));
}

void MapView::wheelEvent(QWheelEvent* event) {
  const int steps = event->angleDelta().y() / 120;
  if (steps == 0) return QWidget::wheelEvent(event);
  // The point under the pointer stays where it is while the zoom changes.
  const QGeoCoordinate anchor = coordinateAt(event->position());
  const int zoom = qBound(kMinZoom, zoom_ + steps, kMaxZoom);
  if (zoom == zoom_) return;
  const QPointF offset = event->position() - QPointF(width() / 2.0, height() / 2.0);
  zoom_ = zoom;
  center_ = tiles::unproject(tiles::project(anchor, zoom_) - offset, zoom_);
  update();
}

}  // namespace zq
