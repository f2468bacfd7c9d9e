/*
 * Converts between coordinates, world pixels and tiles on one scale, the world size at a zoom.
 * Callers project a centre, build the visible area in those pixels and ask for its tiles; the same
 * zoom must go into each call, since a pixel has no meaning without it.
 */
#include "toolkit/platform/tile_math.h"

#include <QtCore/QtMath>

#include <cmath>

namespace zq::tiles {

int nativeLevel(int zoom)
{
    return qBound(0, zoom, kMaxNativeZoom);
}

double tileSide(int zoom)
{
    // At zoom 21 the native level is 19, so the side is 256 * 4 = 1024.
    return kTileSize * std::ldexp(1.0, qMax(0, zoom) - nativeLevel(zoom));
}

double worldSize(int zoom)
{
    return kTileSize * std::ldexp(1.0, qMax(0, zoom));
}

QPointF project(const QGeoCoordinate &coordinate, int zoom)
{
    const double size = worldSize(zoom);
    const double latitude
        = qDegreesToRadians(qBound(-kMaxLatitude, coordinate.latitude(), kMaxLatitude));
    const double x = (coordinate.longitude() + 180.0) / 360.0 * size;
    const double y
        = (1.0 - std::log(std::tan(latitude) + 1.0 / std::cos(latitude)) / M_PI) / 2.0 * size;
    // At the limit itself rounding may step a hair outside the world.
    return {x, qBound(0.0, y, size)};
}

QGeoCoordinate unproject(const QPointF &pixel, int zoom)
{
    const double size = worldSize(zoom);
    double longitude = pixel.x() / size * 360.0 - 180.0;
    // A quarter world left of the origin gives -270, shifted to -90, then 270, and ends as
    // longitude 90.
    longitude = std::fmod(longitude + 180.0, 360.0);
    if (longitude < 0)
        longitude += 360.0;
    longitude -= 180.0;
    const double n = M_PI * (1.0 - 2.0 * pixel.y() / size);
    const double latitude = qRadiansToDegrees(std::atan(std::sinh(n)));
    return {qBound(-kMaxLatitude, latitude, kMaxLatitude), longitude};
}

QList<PlacedTile> tilesCovering(const QRectF &area, int zoom)
{
    const int level = nativeLevel(zoom);
    const int count = 1 << level;
    const double side = tileSide(zoom);
    const int firstColumn = static_cast<int>(std::floor(area.left() / side));
    // The far edge is exclusive: an area from 0 to 512 with side 256 takes columns 0 and 1.
    const int lastColumn = static_cast<int>(std::ceil(area.right() / side)) - 1;
    const int firstRow = qMax(0, static_cast<int>(std::floor(area.top() / side)));
    const int lastRow = qMin(count - 1, static_cast<int>(std::ceil(area.bottom() / side)) - 1);

    QList<PlacedTile> placed;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // The remainder keeps the sign in C++: with 4 columns, -1 stays -1 until the count is
            // added, giving 3.
            const int wrapped = ((column % count) + count) % count;
            placed.append({{level, wrapped, row}, QRectF(column * side, row * side, side, side)});
        }
    }
    return placed;
}

} // namespace zq::tiles
