#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "match3/DotController.h"
#include "match3/EndGameManager.h"
#include "match3/HintManager.h"
#include "match3/ScoreManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/sdl/FramePacer.h"
#include "platform/view/Camera.h"
#include "platform/view/DrawList.h"
#include "platform/view/Input.h"
#include "platform/view/SceneDrawer.h"
#include "tests/support/FakePictures.h"
#include "tests/support/RealScenesTest.h"

namespace {

using engine::FramePacer;

// The rates the desktop loop would take for the real scenes, paced from what they draw and
// from their timed steps as the loop paces them.
class LoopRateTest : public RealScenesTest {
 protected:
  // What the loop would take after one frame.
  struct Paced {
    double interval = 0.0;
    // One of the game's own sprites moved in it.
    bool gameMoved = false;
  };
  // What the player does before the frame `frame` (counted from 0) runs; true when it fed input.
  using Play = std::function<bool(int frame)>;

  std::vector<Paced> Pace(
      int count, const Play& play = [](int) { return false; }) {
    std::vector<Paced> paced;
    drawer.Collect(pictures, list);
    double nextStep = app->world().NextTimedStep();
    for (int i = 0; i < count; ++i) {
      const bool input = play(i);
      app->Frame(kStepSeconds);
      drawer.Collect(pictures, list);
      start += kStepSeconds;
      const double now = engine::Time::now();
      pacer.Record({.start = start,
                    .seconds = kStepSeconds,
                    .input = input,
                    .largestMovePx = drawer.largestMove(),
                    .largestDecorationMovePx = drawer.largestDecorationMove(),
                    .changed = list.changedBeyondDecoration(),
                    .stepRan = nextStep <= now});
      nextStep = app->world().NextTimedStep();
      paced.push_back({pacer.Interval(nextStep - now), drawer.largestMove() > 0.0f});
    }
    return paced;
  }
  // How many of the frames asked for each interval.
  static std::map<double, int> Intervals(const std::vector<Paced>& paced) {
    std::map<double, int> seen;
    for (const Paced& p : paced) ++seen[p.interval];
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
  const std::map<double, int> seen = Intervals(Pace(60));
  EXPECT_EQ(seen.at(FramePacer::kBusyFrameSeconds), 60);
}

// Under match-three's end panel only the pet and its toy hop: they never ask for the busy
// rate, and while they move fast they get the decoration rate.
TEST_F(LoopRateTest, TheMatchThreeEndPanelLeftAloneGetsTheDecorationRate) {
  engine::LoadScene("Match3");
  Frames(62 * 60);
  const engine::SceneObject* timer = engine::Find("EndGameManager");
  ASSERT_TRUE(timer && timer->GetComponent<EndGameManager>()->theDeathScreen->activeSelf());
  const std::map<double, int> seen = Intervals(Pace(120));
  EXPECT_FALSE(seen.contains(FramePacer::kBusyFrameSeconds));
  EXPECT_GT(seen.at(FramePacer::kDecorationFrameSeconds), 60);
}

// Match-three played with a swipe a second, each on a piece a hint would show, to the right: the
// swaps and the falls run busy, and once the pieces rest only the pet and its toy hop beside the
// board, which asks for no more than the decoration rate.
TEST_F(LoopRateTest, MatchThreePlayedIsBusyOnlyWhileThePiecesMove) {
  engine::LoadScene("Match3");
  Frames(60);
  // A swipe every 1.1 s: the board is given back a second after a swap that lines nothing up.
  constexpr int kSwipeFrames = 66;
  constexpr int kSwipes = 4;
  engine::Vec2 from;
  const std::vector<Paced> paced = Pace(kSwipes * kSwipeFrames, [&](int frame) {
    if (frame % kSwipeFrames == 0) {
      const std::vector<DotController*> movable = HintManager::instance->FindAllMatches();
      if (movable.empty()) return false;
      from = engine::Camera::main()->WorldToScreen(movable.front()->transform().position());
      engine::Input::FeedPointerButton(0, true, from);
      return true;
    }
    if (frame % kSwipeFrames != 1) return false;
    engine::Input::FeedPointerButton(0, false, from + engine::Vec2{100, 0});
    return true;
  });
  EXPECT_GT(ScoreManager::instance->score, 0) << "a swap lined pieces up, and they fell";

  int moving = 0;
  for (size_t i = 0; i < paced.size(); ++i) {
    if (!paced[i].gameMoved) continue;
    ++moving;
    EXPECT_EQ(paced[i].interval, FramePacer::kBusyFrameSeconds) << "frame " << i;
  }
  EXPECT_GT(moving, kSwipes * 3) << "every swap slides";
  // Once a swap has landed (by its fifth frame) and the board has looked for lines a tenth of a
  // second after each of its moves, until the swap is settled half a second after the swipe,
  // only the hop and the cloud move.
  for (int swipe = 0; swipe < kSwipes; ++swipe) {
    for (int frame = 12; frame < 29; ++frame) {
      const Paced& p = paced[static_cast<size_t>(swipe * kSwipeFrames + frame)];
      EXPECT_GE(p.interval, FramePacer::kDecorationFrameSeconds)
          << "swipe " << swipe << ", frame " << frame;
    }
  }
}

}  // namespace
