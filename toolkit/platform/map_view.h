// A map of raster tiles from the tile service (see TileSource) with markers.
// It can be dragged and zoomed with the wheel; a tap reports the coordinate
// under it. A tile that cannot be loaded leaves the plain background.
#pragma once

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

struct MapMarker
{
    QGeoCoordinate position;
    // Drawn at its logical size, centred on the position.
    QPixmap picture;
};

class MapView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinZoom = 0;
    static constexpr int kMaxZoom = 22;

    // Tiles from the settings' tile host.
    explicit MapView(QWidget *parent = nullptr);
    explicit MapView(TileSource source, QWidget *parent = nullptr);
    ~MapView() override;

    void setCenter(const QGeoCoordinate &center);
    QGeoCoordinate center() const { return m_center; }
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }
    void setMarkers(const QList<MapMarker> &markers);
    const QList<MapMarker> &markers() const { return m_markers; }

    // Between the view's pixels and coordinates, at the current centre and zoom.
    QGeoCoordinate coordinateAt(const QPointF &point) const;
    QPointF pointOf(const QGeoCoordinate &coordinate) const;

    QSize sizeHint() const override { return {400, 300}; }

signals:
    void tapped(const QGeoCoordinate &coordinate);
    // A tile request ended: with its picture, or failed.
    void tileFinished(int z, int x, int y, bool loaded);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    using TileKey = quint64;
    static TileKey keyOf(const tiles::TileId &tile);

    QRectF visibleWorld() const;
    void requestTile(const tiles::TileId &tile);
    void onTileReply(QNetworkReply *reply, tiles::TileId tile);

    TileSource m_source;
    QNetworkAccessManager *m_network = nullptr;
    QCache<TileKey, QPixmap> m_loaded;
    QSet<TileKey> m_pending;
    QSet<TileKey> m_failed;

    QGeoCoordinate m_center{0, 0};
    int m_zoom = 2;
    QList<MapMarker> m_markers;

    QPointF m_pressPoint;
    QPointF m_pressCenterPixel;
    bool m_pressed = false;
    bool m_dragging = false;
};

} // namespace zq
