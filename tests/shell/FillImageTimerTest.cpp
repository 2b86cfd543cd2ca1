/*
 * Checks the countdown's two displays, the text and the draining image, after whole seconds of
 * game time. They run on separate counts: the text follows minutes and sec, the fill follows
 * totalSeconds. That is why they can reach zero at different moments and why setting one back
 * leaves the other alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/view/Image.h"
#include "platform/view/Text.h"
#include "shell/FillImageTimer.h"
#include "tests/shell/ExtrasFixture.h"

namespace {

class FillImageTimerTest : public ExtrasFixture {
 protected:
  // A countdown from minutes:sec in the first scene, started.
  FillImageTimer& StartCountdown(int minutes, int sec) {
    // The values are captured by copy because the builder stays stored and runs after this line,
    // when the scene is made.
    mainScene = [minutes, sec](engine::World& w) {
      engine::SceneObject& o = w.CreateObject("FillImageTimer");
      auto* timer = o.AddComponent<FillImageTimer>();
      timer->loading =
          engine::HandleTo(w.CreateObject("loading", &o).AddComponent<engine::Image>());
      timer->timeText =
          engine::HandleTo(w.CreateObject("timeText", &o).AddComponent<engine::Text>());
      timer->minutes = minutes;
      timer->sec = sec;
    };
    StartGame();
    Frame();
    return *FillImageTimer::instance;
  }
  std::string Text() const { return FillImageTimer::instance->timeText->text; }
  float Fill() const { return FillImageTimer::instance->loading->fillAmount(); }

  // The text after each of the next `ticks` seconds.
  std::vector<std::string> Ticks(int ticks) {
    // Each step runs 60 frames, one tick of the clock, and the text is read after it.
    std::vector<std::string> shown;
    for (int i = 0; i < ticks; ++i) {
      Run(1.0);
      shown.push_back(Text());
    }
    return shown;
  }
};

TEST_F(FillImageTimerTest, ThirtySecondsCountDownToZeroAndDrain) {
  StartCountdown(0, 30);
  EXPECT_EQ(Text(), "0:30");
  EXPECT_FLOAT_EQ(Fill(), 1.0f);

  Run(1.0);
  EXPECT_EQ(Text(), "0:29");
  EXPECT_FLOAT_EQ(Fill(), 29.0f / 30.0f);

  Run(29.0);
  EXPECT_EQ(Text(), "0:0");
  EXPECT_FLOAT_EQ(Fill(), 0.0f);

  // It never stops by itself: the text holds at 0:0 and the total falls below zero.
  Run(5.0);
  EXPECT_EQ(Text(), "0:0");
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  // The total began at 30 and has lost one in each of 35 seconds.
  EXPECT_EQ(FillImageTimer::instance->totalSeconds, -5);
}

// Borrowing a minute takes a tick of its own: 2:0 becomes 1:60, and only the next tick takes a
// second off.
TEST_F(FillImageTimerTest, AMinuteBoundaryShowsSixtySeconds) {
  StartCountdown(2, 0);
  EXPECT_EQ(Text(), "2:0");
  EXPECT_EQ(Ticks(2), (std::vector<std::string>{"1:60", "1:59"}));
}

// The borrow puts the text one second behind the fill. Tick 1 shows 0:60 and tick n shows 61 - n,
// so tick 59 reads 0:2 and tick 60 reads 0:1, while the total of 60 is already used up. Tick 61
// brings the text to zero.
TEST_F(FillImageTimerTest, OneMinuteDrainsAtSixtyAndReadsZeroAtSixtyOne) {
  StartCountdown(1, 0);
  const std::vector<std::string> shown = Ticks(59);
  EXPECT_EQ(shown.front(), "0:60");
  EXPECT_EQ(shown.back(), "0:2");
  EXPECT_GT(Fill(), 0.0f);
  Run(1.0);
  EXPECT_EQ(Text(), "0:1");
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  Run(1.0);
  EXPECT_EQ(Text(), "0:0");
}

// With a starting total of zero there is no share to work out, so the fill must come out as 0 and
// the text must not borrow below 0:0.
TEST_F(FillImageTimerTest, StartingAtZeroIsEmptyFromTheFirstTick) {
  StartCountdown(0, 0);
  EXPECT_EQ(Text(), "0:0");
  EXPECT_EQ(Ticks(3), (std::vector<std::string>{"0:0", "0:0", "0:0"}));
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

// The games restart the countdown by putting sec back to 60.
TEST_F(FillImageTimerTest, SecondsSetBackToSixtyCountDownAgainWithAnEmptyFill) {
  StartCountdown(0, 3);
  Run(4.0);
  ASSERT_EQ(Text(), "0:0");
  // Four ticks from 0:3 leave the total at -1. Only the text's seconds are put back, so it counts
  // from 0:59 again while the total stays below zero and the fill stays empty.
  FillImageTimer::instance->sec = 60;
  EXPECT_EQ(Ticks(2), (std::vector<std::string>{"0:59", "0:58"}));
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

}  // namespace
