#pragma once
// How the program takes memory from the system. A career's tables grow by
// megabytes a season, and on the machines the game runs on each fresh page
// of memory is a fault that costs far more than the bytes written into it;
// a page given back and taken again costs it twice. `preparamemoria` makes
// memory freed stay with the program for the next use and keeps room at the
// top of the heap that the system backs with large pages (one fault for
// 2 MiB instead of one for 4 KiB). Only the speed changes: no result of the
// game depends on where its memory lies.
#include <cstddef>

namespace vz {

// At least `bytes` of large-page room at the heap's top (from the first call
// on, memory freed also stays with the program). Calls asking for no more
// than the room already made do nothing; room that is never written costs
// address space, not memory. Safe to call at any time from any thread; the
// room is made in the heap the calling thread allocates from (the program
// and its loads call it from the main thread).
void preparamemoria(size_t bytes);

// The room made so far, in bytes (0 on a system where it cannot be made).
size_t memoriapreparada();

}  // namespace vz
