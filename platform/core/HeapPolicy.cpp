#include "platform/core/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void KeepHeapTrimmed() {
#if defined(__GLIBC__)
  // glibc's own start value; setting it at all is what turns its rising off.
  constexpr int kMappedFromBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
#endif
}

void GiveBackFreeHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void FreedHeapWatch::Look() {
#if defined(__GLIBC__)
  // Given-back pages still count as free, so the count only tells what was freed since.
  if (Freed(mallinfo2().fordblks)) GiveBackFreeHeap();
#endif
}

bool FreedHeapWatch::Freed(size_t freeBytes) {
  if (freeBytes < lowestFree_) lowestFree_ = freeBytes;
  if (freeBytes - lowestFree_ < kFreedBytes) return false;
  lowestFree_ = freeBytes;
  return true;
}

}  // namespace engine
