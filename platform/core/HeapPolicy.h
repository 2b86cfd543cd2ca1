#pragma once

namespace engine {

// How the C library's heap gives memory back, set once at the start of a windowed run.
//
// glibc maps a block of 128 KB or more on its own when the heap cannot serve it, but each such
// block freed raises that threshold to its size and the heap's trim threshold to twice that
// (Xlib's buffers while the display opens, the window's steady layer of 2 MB at 540 x 960 when
// a scene drops it): large pictures then come from the heap, and up to twice the largest block
// freed so far stays resident at the heap's top, free. Fixing the threshold at its start value
// turns that rising off, so the heap gives back what is free at its top past 128 KB (about 0.5 MB
// less resident in every scene, for the same CPU, as the README's memory table says). Nothing where
// the C library is not glibc.
void KeepHeapTrimmed();

// Hands the heap's free pages back to the system, wherever they lie in it (glibc only). For a
// moment after which much was freed and little is about to be made: a scene whose picture has
// settled no longer holds what the scenes before it drew with.
void GiveBackFreeHeap();

}  // namespace engine
