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

}  // namespace engine
