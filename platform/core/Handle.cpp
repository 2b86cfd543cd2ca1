/*
 * Ends the program with a message that tells a target since destroyed from a handle without any
 * cell.
 */
#include "platform/core/Handle.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void DereferencedEmptyHandle(const Anchor* anchor) {
  // Handles share the cell and so outlive the target: the name Clear saved is still readable.
  if (anchor && !anchor->lastName.empty()) {
    std::fprintf(stderr, "engine: dereferenced an empty handle: \"%s\" no longer exists\n",
                 anchor->lastName.c_str());
  } else if (anchor) {
    std::fprintf(stderr,
                 "engine: dereferenced an empty handle: its unnamed target no longer exists\n");
  } else {
    std::fprintf(stderr, "engine: dereferenced an empty handle that was never set\n");
  }
  std::abort();
}

}  // namespace engine
