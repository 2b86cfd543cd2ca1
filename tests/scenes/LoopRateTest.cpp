#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "match3/EndGameManager.h"
#include "platform/core/Engine.h"
#include "platform/sdl/FramePacer.h"
#include "platform/view/DrawList.h"
#include "platform/view/SceneDrawer.h"
#include "tests/support/FakePictures.h"
#include "tests/support/RealScenesTest.h"

namespace {

using engine::FramePacer;

// The rates the desktop loop would take for the real scenes, paced from what they draw, with
// nobody touching the game.
class LoopRateTest : public RealScenesTest {
 protected:
  // How many of `count` frames asked for each interval.
  std::map<double, int> Intervals(int count) {
    std::map<double, int> seen;
    drawer.Collect(pictures, list);
    for (int i = 0; i < count; ++i) {
      app->Frame(kStepSeconds);
      drawer.Collect(pictures, list);
      start += kStepSeconds;
      pacer.Record({.start = start,
                    .seconds = kStepSeconds,
                    .largestMovePx = drawer.largestMove(),
                    .largestDecorationMovePx = drawer.largestDecorationMove(),
                    .changed = list.changed()});
      ++seen[pacer.Interval(std::numeric_limits<double>::infinity())];
    }
    return seen;
  }

  engine::testing::FakePictures pictures;
  engine::DrawList list;
  engine::SceneDrawer drawer;
  FramePacer pacer;
  double start = 0.0;
};

// The runner's ground scrolling between obstacles is the game itself: every frame stays busy
// though nobody has touched the game for over the input grace.
TEST_F(LoopRateTest, TheRunnerInPlayKeepsTheBusyRate) {
  engine::LoadScene("Runner");
  Frames(100);
  const std::map<double, int> seen = Intervals(60);
  EXPECT_EQ(seen.at(FramePacer::kBusyFrameSeconds), 60);
}

// Under match-three's end panel only the pet and its toy hop: they never ask for the busy
// rate, and while they move fast they get the decoration rate.
TEST_F(LoopRateTest, TheMatchThreeEndPanelLeftAloneGetsTheDecorationRate) {
  engine::LoadScene("Match3");
  Frames(62 * 60);
  const engine::SceneObject* timer = engine::Find("EndGameManager");
  ASSERT_TRUE(timer && timer->GetComponent<EndGameManager>()->theDeathScreen->activeSelf());
  const std::map<double, int> seen = Intervals(120);
  EXPECT_FALSE(seen.contains(FramePacer::kBusyFrameSeconds));
  EXPECT_GT(seen.at(FramePacer::kDecorationFrameSeconds), 60);
}

}  // namespace
