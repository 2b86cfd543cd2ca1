#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/core/HeapPolicy.h"

namespace engine {
namespace {

constexpr size_t kMB = FreedHeapWatch::kFreedBytes;

struct Looks {
  const char* what;
  std::vector<size_t> freeBytes;
  std::vector<bool> givenBack;
};

TEST(FreedHeapWatchTest, GivesBackOnlyWhatWasFreedSinceItsLowest) {
  const std::vector<Looks> cases = {
      {"little free never gives back", {0, kMB / 2, kMB - 1}, {false, false, false}},
      {"a scene's worth freed gives back once", {kMB / 2, 2 * kMB, 2 * kMB}, {false, true, false}},
      // Given-back pages still count as free: only a further free is news.
      {"after giving back, a further free",
       {2 * kMB, 2 * kMB + kMB / 2, 3 * kMB},
       {true, false, true}},
      // Pages made again lower the mark, so freeing them once more gives them back again.
      {"reused then freed again", {2 * kMB, kMB / 4, kMB + kMB / 4}, {true, false, true}},
      {"the top trimmed away lowers the mark", {3 * kMB, kMB, kMB + kMB / 2}, {true, false, false}},
  };
  for (const Looks& c : cases) {
    SCOPED_TRACE(c.what);
    FreedHeapWatch watch;
    for (size_t i = 0; i < c.freeBytes.size(); ++i) {
      EXPECT_EQ(watch.Freed(c.freeBytes[i]), c.givenBack[i]) << "look " << i;
    }
  }
}

}  // namespace
}  // namespace engine
