// How the process's allocator treats large blocks it is given back, and when
// it hands free memory back to the system.
#pragma once

namespace zq {

// A reload takes over a league's detail and lets go of the one before it,
// megabytes at a time, on the window's thread. By default the C library's
// allocator raises the size from which it maps a block from the system each
// time it frees such a block, and gives freed memory back to the system: the
// next reload's blocks (its reply, its text, the cache's copy) then land on
// pages the kernel must hand out again, one fault at a time, which held the
// window for about two frames. Fixed limits keep the freed memory in the
// process while a reload runs. Called once, before the first window. Does
// nothing where the C library has no such limits.
void keepFreedMemoryForReuse();

// Hands the memory the allocator holds free back to the system. Kept, the
// copies a reload freed (the detail it replaced, its reply's texts) would
// stay resident to the next reload and beyond, several times what the
// program uses with a league. It takes milliseconds for every ten mebibytes
// it hands back, so it belongs away from the window's thread, once a reload
// has settled. Does nothing where the C library has no such call.
void giveBackFreedMemory();

} // namespace zq
