#pragma once

#include <cstdint>

struct ScaledGeometry
{
    int32_t x, y, width, height;
};

// Logical pixels (96 per inch) to the monitor's physical pixels: each value
// times dpi / 96, truncated toward zero.
ScaledGeometry scaleToMonitor(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t dpi);
