/*
 * Runs the platform generator frame by frame and checks where platforms, coins and spikes end up.
 * MakeGenerator takes the x of the generation point and, optionally, the two chances; Shown then
 * gives the objects of one kind to count and measure.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "RunnerFixture.h"

namespace runner::testing {
namespace {

using engine::SceneObject;

// Sorted so that the comparison does not depend on the order in which Shown lists the objects.
std::vector<float> SortedX(std::vector<SceneObject*> objects) {
  std::vector<float> xs;
  for (SceneObject* o : objects) xs.push_back(o->transform().position().x);
  std::sort(xs.begin(), xs.end());
  return xs;
}

class PlatformGeneratorTest : public RunnerTest {};

TEST_F(PlatformGeneratorTest, LaysOnePlatformPerFrameEdgeToEdgeUntilItReachesTheGenerationPoint) {
  PlatformGenerator& generator = MakeGenerator(12.0f);
  for (int frame = 1; frame <= 5; ++frame) {
    Frame();
    EXPECT_EQ(Shown("platform").size(), static_cast<size_t>(frame)) << "frame " << frame;
  }
  // The generator stands at 13.5, past the point: no more platforms.
  RunSeconds(0.5f);
  EXPECT_EQ(generator.platformWidth, kPlatformWidth);
  const std::vector<float> xs = SortedX(Shown("platform"));
  // After n platforms the generator stands at 3n - 1.5. Four leave it at 10.5, short of 12, so a
  // fifth is laid.
  ASSERT_EQ(xs, (std::vector<float>{0.0f, 3.0f, 6.0f, 9.0f, 12.0f}));
  for (SceneObject* p : Shown("platform")) EXPECT_EQ(p->transform().position().y, 0.0f);
  EXPECT_FLOAT_EQ(generator.transform().position().x, 13.5f);
}

TEST_F(PlatformGeneratorTest, CoinsAndSpikesFollowTheirChancesAndStandAtTheRightEdge) {
  // With both chances at 100 the coin wins and no spikes appear.
  struct Case {
    float coinChance;
    float spikesChance;
    size_t coins;
    size_t spikes;
  };
  // 50 platforms each: the draws lie in 0..100, so a chance of 100 wins every time here.
  const Case cases[] = {
      {0.0f, 0.0f, 0, 0},
      {0.0f, 100.0f, 0, 50},
      {100.0f, 100.0f, 50, 0},
      {100.0f, 0.0f, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "coin " << c.coinChance << " spikes " << c.spikesChance);
    // Gives each case an empty world. This order keeps the calls paired with the SetUp before and
    // the TearDown after the test body.
    TearDown();
    SetUp();
    // Platform 50 is centred at 147 and moves the generator to 148.5, just past the point.
    MakeGenerator(148.0f, c.coinChance, c.spikesChance);
    RunSeconds(1.0f);
    ASSERT_EQ(Shown("platform").size(), 50u);
    EXPECT_EQ(Shown("coin").size(), c.coins);
    EXPECT_EQ(Shown("spikes").size(), c.spikes);
    // Each at the right edge of a platform (centres at 0, 3, 6 ...): x = 1.5 + 3k.
    for (const char* name : {"coin", "spikes"}) {
      const float height = std::string(name) == "coin" ? 1.0f : 1.5f;
      for (SceneObject* o : Shown(name)) {
        const engine::Vec2 at = o->transform().position();
        EXPECT_FLOAT_EQ(std::fmod(at.x - 1.5f, kPlatformWidth), 0.0f) << name << " at " << at.x;
        EXPECT_EQ(at.y, height) << name;
      }
    }
  }
}

}  // namespace
}  // namespace runner::testing
