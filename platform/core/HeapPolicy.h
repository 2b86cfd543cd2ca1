#pragma once

#include <cstddef>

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

// Gives the heap's free pages back once much more of it is free than before. What a scene
// leaves behind (its objects, its layer and shape pictures, the labels and emoji freed once
// idle) is freed in pieces scattered through the heap, below what is still in use, where
// glibc's own trimming at the top never reaches: without this, 2-5 MB of free heap stayed
// resident after a visit of the shops and the clinic, more or less from one run to the next.
// Trimming after every free was rejected: a pass that makes pictures again would fault the
// same pages back in.
class FreedHeapWatch {
 public:
  // Free heap grown by this much since the last look at its lowest is given back.
  static constexpr size_t kFreedBytes = size_t{1} << 20;

  // Reads how much of the heap is free (glibc only) and gives it back past kFreedBytes more
  // than its lowest since the last give-back. Costs a walk of the heap's free lists: for once
  // a second or so, not for every pass.
  void Look();
  // The same for a given count of free bytes; true when they are to be given back.
  bool Freed(size_t freeBytes);

 private:
  size_t lowestFree_ = 0;
};

}  // namespace engine
