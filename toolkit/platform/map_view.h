// A map of raster tiles from the tile service (see TileSource) with markers.
// It can be dragged and zoomed with the wheel; a tap reports the coordinate
// under it. A tile that cannot be loaded leaves the plain background.
#ifndef ZQ_MAP_VIEW_H
#define ZQ_MAP_VIEW_H

#include <QtCore/QCache>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtGui/QPixmap>
#include <QtPositioning/QGeoCoordinate>
#include <QtWidgets/QWidget>

#include "toolkit/platform/tile_math.h"
#include "toolkit/platform/tile_source.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace zq {

struct MapMarker {
  QGeoCoordinate position;
  // Drawn at its logical size, centred on the position.
  QPixmap picture;
};

class MapView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMinZoom = 0;
  static constexpr int kMaxZoom = 22;

  // Tiles from the settings' tile host.
  explicit MapView(QWidget* parent = nullptr);
  explicit MapView(TileSource source, QWidget* parent = nullptr);
  ~MapView() override;

  void setCenter(const QGeoCoordinate& center);
  QGeoCoordinate center() const { return center_; }
  void setZoom(int zoom);
  int zoom() const { return zoom_; }
  void setMarkers(const QList<MapMarker>& markers);
  const QList<MapMarker>& markers() const { return markers_; }

  // Between the view's pixels and coordinates, at the current centre and zoom.
  QGeoCoordinate coordinateAt(const QPointF& point) const;
  QPointF pointOf(const QGeoCoordinate& coordinate) const;

  QSize sizeHint() const override { return {400, 300}; }

 signals:
  void tapped(const QGeoCoordinate& coordinate);
  // A tile request ended: with its picture, or failed.
  void tileFinished(int z, int x, int y, bool loaded);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  using TileKey = quint64;
  static TileKey keyOf(const tiles::TileId& tile);

  QRectF visibleWorld() const;
  void requestTile(const tiles::TileId& tile);
  void onTileReply(QNetworkReply* reply, tiles::TileId tile);

  TileSource source_;
  QNetworkAccessManager* network_ = nullptr;
  QCache<TileKey, QPixmap> loaded_;
  QSet<TileKey> pending_;
  QSet<TileKey> failed_;

  QGeoCoordinate center_{0, 0};
  int zoom_ = 2;
  QList<MapMarker> markers_;

  QPointF pressPoint_;
  QPointF pressCenterPixel_;
  bool pressed_ = false;
  bool dragging_ = false;
};

}  // namespace zq

#endif  // ZQ_MAP_VIEW_H
