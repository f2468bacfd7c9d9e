#include "toolkit/platform/memory_reuse.h"

// Names the C library (__GLIBC__), before it is asked which one it is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zq {

namespace {

// Blocks below this come from the process's own heap: a league's largest
// text is about 10 MiB.
constexpr int kMappedFrom = 32 << 20;
// Free memory at the heap's top goes back to the system only beyond this.
constexpr int kReturnedBeyond = 256 << 20;

} // namespace

void keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Setting either limit also stops the allocator from moving it.
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kReturnedBeyond);
#endif
}

void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    // Every arena, the free blocks within the heaps as well as their tops.
    malloc_trim(0);
#endif
}

} // namespace zq
