/*
 * Shows a map that can be dragged and zoomed, built from picture tiles fetched over the network,
 * with markers on top. The view is defined by m_center and m_zoom; all conversions between widget
 * points and coordinates go through visibleWorld(). Painting drives the loading: paintEvent()
 * draws cached tiles and requests the others, onTileReply() stores each result and schedules a
 * repaint. A tile key moves from m_pending to either m_loaded or m_failed.
 */
#include "toolkit/platform/map_view.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtWidgets/QApplication>

#include "toolkit/platform/platform_log.h"
#include "toolkit/ui/theme.h"

namespace zq {

namespace {

// What shows where no tile is (yet): loading, failed, or beyond the world.
// About the tiles of a few screens; the rest are fetched again when needed.
constexpr int kCachedTiles = 256;

} // namespace

MapView::MapView(QWidget *parent)
    : MapView(TileSource::fromSettings(), parent)
{ }

MapView::MapView(TileSource source, QWidget *parent)
    : QWidget(parent)
    , m_source(std::move(source))
    , m_network(new QNetworkAccessManager(this))
{
    // Tiles are inserted at the default cost of 1, so the limit is a number of tiles. An evicted
    // tile is in none of the three collections and is requested again at the next paint that needs
    // it.
    m_loaded.setMaxCost(kCachedTiles);
    setMouseTracking(false);
    setCursor(Qt::OpenHandCursor);
}

MapView::~MapView() = default;

MapView::TileKey MapView::keyOf(const tiles::TileId &tile)
{
    // Zoom takes the top 8 bits, x the 28 below and y the lowest 28. Keys are distinct only while
    // x and y stay below 2^28.
    return (quint64(tile.z) << 56) | (quint64(quint32(tile.x)) << 28) | quint64(quint32(tile.y));
}

void MapView::setCenter(const QGeoCoordinate &center)
{
    m_center = center;
    update();
}

void MapView::setZoom(int zoom)
{
    m_zoom = qBound(kMinZoom, zoom, kMaxZoom);
    update();
}

void MapView::setMarkers(const QList<MapMarker> &markers)
{
    m_markers = markers;
    update();
}

QRectF MapView::visibleWorld() const
{
    // World pixels at the current zoom, with m_center in the middle of the widget. A middle of
    // (1000, 800) in a 400 by 300 widget gives a top left of (800, 650).
    const QPointF middle = tiles::project(m_center, m_zoom);
    return {
        middle.x() - width() / 2.0, middle.y() - height() / 2.0, qreal(width()), qreal(height())};
}

QGeoCoordinate MapView::coordinateAt(const QPointF &point) const
{
    return tiles::unproject(visibleWorld().topLeft() + point, m_zoom);
}

QPointF MapView::pointOf(const QGeoCoordinate &coordinate) const
{
    return tiles::project(coordinate, m_zoom) - visibleWorld().topLeft();
}

void MapView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), zq::Theme::light().mapBackground);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF world = visibleWorld();
    for (const tiles::PlacedTile &placed : tiles::tilesCovering(world, m_zoom)) {
        const TileKey key = keyOf(placed.id);
        if (const QPixmap *picture = m_loaded.object(key)) {
            // Tile bounds are in world pixels; subtracting the top left of the visible part gives
            // widget points.
            painter.drawPixmap(
                placed.bounds.translated(-world.topLeft()), *picture, picture->rect());
        } else if (!m_pending.contains(key) && !m_failed.contains(key)) {
            requestTile(placed.id);
        }
    }

    for (const MapMarker &marker : m_markers) {
        if (marker.picture.isNull())
            continue;
        // The device independent size keeps a high-resolution picture at its intended size: 64
        // pixels at a ratio of 2 cover 32. The picture is centred on its position.
        const QSizeF size = marker.picture.deviceIndependentSize();
        const QPointF at = pointOf(marker.position);
        painter.drawPixmap(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size),
            marker.picture, marker.picture.rect());
    }
}

void MapView::requestTile(const tiles::TileId &tile)
{
    // Marked before the request starts, so repaints during the download do not ask again.
    m_pending.insert(keyOf(tile));
    QNetworkRequest request(m_source.tileUrl(tile));
    for (const auto &[name, value] : m_source.requestHeaders())
        request.setRawHeader(name, value);
    QNetworkReply *reply = m_network->get(request);
    // With this as context object, the lambda is not called once the view is gone.
    connect(
        reply, &QNetworkReply::finished, this, [this, reply, tile] { onTileReply(reply, tile); });
}

void MapView::onTileReply(QNetworkReply *reply, tiles::TileId tile)
{
    // Deferred because the reply is still emitting finished() at this point.
    reply->deleteLater();
    const TileKey key = keyOf(tile);
    m_pending.remove(key);
    QPixmap picture;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Data that does not decode leaves the picture null and so counts as a failure too.
    if (reply->error() == QNetworkReply::NoError && status == 200) {
        picture.loadFromData(reply->readAll());
    }
    const bool loaded = !picture.isNull();
    if (loaded) {
        // The cache takes ownership of the pixmap and deletes it on eviction.
        m_loaded.insert(key, new QPixmap(std::move(picture)));
    } else {
        // Not asked for again while this view lives: a missing tile stays plain
        // rather than being fetched on every repaint.
        m_failed.insert(key);
        qCDebug(lcPlatform) << "map tile" << tile.z << tile.x << tile.y
                            << "failed:" << reply->error() << status;
    }
    emit tileFinished(tile.z, tile.x, tile.y, loaded);
    update();
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = event->position();
    // Kept for the whole drag: each move is measured from the press, so rounding does not add up
    // from event to event.
    m_pressCenterPixel = tiles::project(m_center, m_zoom);
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return QWidget::mouseMoveEvent(event);
    const QPointF moved = event->position() - m_pressPoint;
    // Small movements still count as a click. Once a drag has begun the threshold no longer
    // applies, even if the pointer returns to its start.
    if (!m_dragging && moved.manhattanLength() < QApplication::startDragDistance())
        return;
    if (!m_dragging)
        setCursor(Qt::ClosedHandCursor);
    m_dragging = true;
    // The centre moves against the pointer, so the map follows it: 30 pixels to the right shift
    // the centre 30 to the left.
    m_center = tiles::unproject(m_pressCenterPixel - moved, m_zoom);
    update();
}

void MapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        setCursor(Qt::OpenHandCursor);
        // The end of a drag is not a tap.
        return;
    }
    emit tapped(coordinateAt(event->position()));
}

void MapView::wheelEvent(QWheelEvent *event)
{
    // One notch of a usual wheel is 120. A delta of -240 gives -2 steps; one of 60 gives 0 and
    // goes to the base class.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return QWidget::wheelEvent(event);
    // The point under the pointer stays where it is while the zoom changes.
    const QGeoCoordinate anchor = coordinateAt(event->position());
    const int zoom = qBound(kMinZoom, m_zoom + steps, kMaxZoom);
    if (zoom == m_zoom)
        return;
    const QPointF offset = event->position() - QPointF(width() / 2.0, height() / 2.0);
    // The anchor had to be read before this, since coordinateAt() uses m_zoom. With the pointer
    // 100 pixels right of the middle and the anchor at x 2200 in the new zoom, the centre becomes
    // 2100, which puts the anchor back under the pointer.
    m_zoom = zoom;
    m_center = tiles::unproject(tiles::project(anchor, m_zoom) - offset, m_zoom);
    update();
}

} // namespace zq
