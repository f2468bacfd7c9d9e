#pragma once

#include <cstdint>

struct ScaledGeometry
{
    int32_t x, y, width, height;
};

// Logical pixels (96 per inch) to the monitor's physical pixels: each value
// times dpi / 96, truncated toward zero.
ScaledGeometry scaleToMonitor(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t dpi);

// `window` placed inside `area`, the part of the screen that windows may take
// (both in the same pixels): the window keeps its origin where that lies in
// the area, else it moves to the area's near edge, and it is no larger than
// the room from there to the area's far edges. An empty area changes nothing.
ScaledGeometry fitIntoArea(const ScaledGeometry &window, const ScaledGeometry &area);
