/*
 * Scales a rectangle by the monitor's DPI and fits a rectangle into an area one axis at a time,
 * using plain numbers only.
 */
#include "window_geometry.h"

#include <algorithm>

ScaledGeometry scaleToMonitor(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t dpi)
{
    const double scale = dpi / 96.0;
    return {static_cast<int32_t>(x * scale), static_cast<int32_t>(y * scale),
        static_cast<int32_t>(width * scale), static_cast<int32_t>(height * scale)};
}

namespace {

// One axis: the start and length of the window along the area's.
void fitAlong(int32_t &start, int32_t &length, int32_t areaStart, int32_t areaLength)
{
    // The sum is taken in 64 bits so that it cannot overflow.
    const int64_t areaEnd = int64_t(areaStart) + areaLength;
    if (start < areaStart || start >= areaEnd)
        start = areaStart;
    // In an area from 0 to 1920, start 1000 with length 1280 is cut to 920, while start 1920 has
    // already moved to 0.
    length = static_cast<int32_t>(std::min<int64_t>(length, areaEnd - start));
}

} // namespace

ScaledGeometry fitIntoArea(const ScaledGeometry &window, const ScaledGeometry &area)
{
    if (area.width <= 0 || area.height <= 0)
        return window;
    ScaledGeometry fitted = window;
    fitAlong(fitted.x, fitted.width, area.x, area.width);
    fitAlong(fitted.y, fitted.height, area.y, area.height);
    return fitted;
}
