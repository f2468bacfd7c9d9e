#include "window_geometry.h"

ScaledGeometry scaleToMonitor(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t dpi)
{
    const double scale = dpi / 96.0;
    return {static_cast<int32_t>(x * scale), static_cast<int32_t>(y * scale),
        static_cast<int32_t>(width * scale), static_cast<int32_t>(height * scale)};
}
