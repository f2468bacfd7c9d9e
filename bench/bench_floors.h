// Which benchmark is the floor of which: filled in by the benchmark files.
#pragma once

#include <string>
#include <vector>

namespace zq::bench {

struct Floor
{
    std::string step;
    // A measured floor, the name of its benchmark; or, when empty, a fixed one.
    std::string floorStep;
    double fixedNanoseconds = 0;
    std::string fixedName;
};

std::vector<Floor> &floors();

// Registers a floor at start-up: `static const bool x = addFloor({...});`.
bool addFloor(Floor floor);

// One frame at 60 frames a second, the budget of a page's first paint.
inline constexpr double kFrameNanoseconds = 16.0e6;
// The budget of building a page's model: a quarter of that frame.
inline constexpr double kQuarterFrameNanoseconds = kFrameNanoseconds / 4;

} // namespace zq::bench
