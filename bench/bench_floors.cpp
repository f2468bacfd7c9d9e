/*
 * Holds the one list of floors, built on first use so that static initializers in any file can add
 * to it.
 */
#include "bench_floors.h"

namespace zq::bench {

std::vector<Floor> &floors()
{
    static std::vector<Floor> list;
    return list;
}

bool addFloor(Floor floor)
{
    floors().push_back(std::move(floor));
    return true;
}

} // namespace zq::bench
