// Web Mercator arithmetic of raster map tiles: 256-pixel tiles, native zoom
// levels 0 to 19, deeper levels drawn by enlarging level 19.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtPositioning/QGeoCoordinate>

namespace zq::tiles {

inline constexpr int kTileSize = 256;
inline constexpr int kMaxNativeZoom = 19;
// Beyond the poles' limit Web Mercator has no square world.
inline constexpr double kMaxLatitude = 85.05112878;

struct TileId
{
    int z = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const TileId &, const TileId &) = default;
};

// Tiles of `zoom` are asked for at this level.
int nativeLevel(int zoom);
// Side of one tile on screen at `zoom` (256, enlarged beyond level 19).
double tileSide(int zoom);
// Side of the whole world at `zoom`, in pixels.
double worldSize(int zoom);

// A coordinate's pixel in the world at `zoom`; latitude is held to the
// Mercator limit.
QPointF project(const QGeoCoordinate &coordinate, int zoom);
// The coordinate of a world pixel at `zoom`; longitude wrapped to -180..180.
QGeoCoordinate unproject(const QPointF &pixel, int zoom);

// A placed tile: which one to fetch, and where it goes in world pixels.
struct PlacedTile
{
    TileId id; // column wrapped into the world
    QRectF bounds; // in world pixels at the view's zoom
};

// The tiles that cover `area` (world pixels at `zoom`), row by row. Columns
// wrap around the world; rows beyond its top and bottom have no tile.
QList<PlacedTile> tilesCovering(const QRectF &area, int zoom);

} // namespace zq::tiles
