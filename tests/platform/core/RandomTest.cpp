#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/core/Random.h"

namespace engine {
namespace {

// A seed must deal the same on every standard library: these draws are the ones the game has
// always made for seed 7, taken in this order from one stream.
TEST(RandomTest, SeedSevenDealsTheSameIntegersEverywhere) {
  struct Case {
    int min, maxExclusive;
    std::vector<int> draws;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {0, 6, {0, 1, 4, 1, 2, 5}},
      {0, 7, {5, 3, 6, 2, 3, 1}},
      {-3, 4, {0, -3, -3, -1, -2, -3}},
      {0, 1000000007, {527764794, 679229995, 803739046, 330839250, 380941135, 392942312}},
      {INT_MIN, INT_MAX, {-1864289206, 748743478, -909907719, 740097029, 1759190802, 833359291}},
      {5, 6, {5, 5, 5, 5, 5, 5}},  // a one-value range still takes its draw
  };
  // clang-format on
  Random::Seed(7);
  for (const Case& c : cases) {
    std::vector<int> drawn;
    for (size_t i = 0; i < c.draws.size(); ++i)
      drawn.push_back(Random::Range(c.min, c.maxExclusive));
    EXPECT_EQ(drawn, c.draws) << "range [" << c.min << ", " << c.maxExclusive << ")";
  }
}

TEST(RandomTest, EmptyRangeGivesItsStartWithoutDrawing) {
  Random::Seed(7);
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 1), 4);
  EXPECT_EQ(Random::Range(0, 6), 0);  // the stream is untouched: seed 7's first draw
}

}  // namespace
}  // namespace engine
