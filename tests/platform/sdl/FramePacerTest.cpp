/*
 * Checks how long the loop may wait between frames. Each test records frames in a FramePacer,
 * giving their start, length, movement and whether input came, then asks Interval for the wait,
 * given the seconds until the next timed step. Times are plain numbers and no clock is read, so
 * the results depend only on what was recorded and in which order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/sdl/FramePacer.h"

namespace engine {
namespace {

constexpr double kBusy = FramePacer::kBusyFrameSeconds;
constexpr double kIdle = FramePacer::kIdleFrameSeconds;
// No timed step is waiting, so nothing but the rates limits the interval.
constexpr double kNoStep = std::numeric_limits<double>::infinity();

FramePacer::Frame At(double start) { return {.start = start, .seconds = kBusy}; }

// The distance covered in one busy frame at twice the speed that counts as fast, which keeps it
// well clear of the threshold.
constexpr float kFastPx = FramePacer::kFastCanvasPxPerSecond * 2.0f * static_cast<float>(kBusy);

TEST(FramePacerTest, FastMotionIsBusyAnywhereSlowMotionAlone) {
  FramePacer pacer;
  FramePacer::Frame frame = At(20.0);
  frame.largestMovePx = kFastPx;
  frame.changed = true;
  pacer.Record(frame);
  EXPECT_EQ(pacer.Interval(kNoStep), kBusy);
  pacer.Record(At(20.0 + kBusy));
  EXPECT_TRUE(pacer.busy()) << "a pass in which the ground stood still keeps the busy rate";
  pacer.Record(At(20.0 + 2 * kBusy));
  EXPECT_FALSE(pacer.busy()) << "a second still pass: the piece has landed";
  frame = At(20.2);
  frame.largestMovePx = kFastPx;
  frame.changed = true;
  // Speed is distance over the frame's length, so a length of zero must not turn this large move
  // into fast motion.
  frame.seconds = 0.0;
  pacer.Record(frame);
  EXPECT_FALSE(pacer.busy()) << "a zero-length frame measures no speed";
  frame = At(21.0);
  frame.largestMovePx = 2.0f;
  frame.changed = true;
  pacer.Record(frame);
  // There has been no input, so even a step 20 ms away does not shorten the idle wait.
  EXPECT_EQ(pacer.Interval(0.02), kIdle) << "a pet bobbing alone keeps the idle rate";
}

// A decoration moving fast (the pet hopping under an end panel) asks for the decoration rate
// only, played or not; the game's own fast motion, and a change beyond the decorations while the
// player acts, keep the busy one.
TEST(FramePacerTest, FastDecorationsAskForTheDecorationRate) {
  constexpr double kDecoration = FramePacer::kDecorationFrameSeconds;
  struct Case {
    const char* what;
    bool played;
    float gamePx;
    bool changed;
    double untilStep;
    double interval;
  };
  const Case cases[] = {
      {"the pet hops under an end panel left alone", false, 0.0f, false, kNoStep, kDecoration},
      {"the runner's ground scrolls beside a hopping pet", false, kFastPx, true, kNoStep, kBusy},
      {"the player acts and a piece changes", true, 0.0f, true, kNoStep, kBusy},
      {"the player acts and between swaps only the pet hops", true, 0.0f, false, kNoStep,
       kDecoration},
      {"the player waits for a step 50 ms away", true, 0.0f, false, 0.05, kDecoration},
      {"the player waits for a step 20 ms away", true, 0.0f, false, 0.02, 0.02},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    // The frame under test starts at 10.0, so the tap lies either one second back, within the
    // input grace, or five seconds back, beyond it.
    FramePacer::Frame tap = At(c.played ? 9.0 : 5.0);
    tap.input = true;
    pacer.Record(tap);
    FramePacer::Frame frame = At(10.0);
    frame.largestMovePx = c.gamePx;
    frame.largestDecorationMovePx = kFastPx;
    frame.changed = c.changed;
    pacer.Record(frame);
    // After a tap the nearer of the step and the decoration rate wins: a step 50 ms away leaves
    // the decoration rate, one 20 ms away gives 0.02.
    EXPECT_DOUBLE_EQ(pacer.Interval(c.untilStep), c.interval) << c.what;
  }
}

// After a tap, the loop runs busy only while something happens, and between happenings
// sleeps until the next timed step (within the busy and idle rates).
TEST(FramePacerTest, AfterInputBusyWhileThePictureChangesOrStepsRun) {
  FramePacer pacer;
  FramePacer::Frame tap = At(10.0);
  tap.input = true;
  pacer.Record(tap);
  EXPECT_EQ(pacer.Interval(kNoStep), kBusy);

  struct Case {
    const char* what;
    bool changed;
    bool stepRan;
    double untilStep;
    double interval;
  };
  const Case cases[] = {
      {"the swap slides", true, false, 0.5, kBusy},
      {"the settling step ran", false, true, kNoStep, kBusy},
      {"waiting for a step a third of a second away", false, false, 0.3, kIdle},
      {"waiting for a step 40 ms away", false, false, 0.04, 0.04},
      {"a step due at once", false, false, 0.0, kBusy},
      {"nothing waits", false, false, kNoStep, kIdle},
  };
  for (const Case& c : cases) {
    // One pacer serves all the cases, and each frame starts at nine tenths of the grace after the
    // tap, so the input still counts.
    FramePacer::Frame frame = At(10.0 + FramePacer::kInputGraceSeconds * 0.9);
    frame.changed = c.changed;
    frame.stepRan = c.stepRan;
    pacer.Record(frame);
    // With nothing happening, the time to the step is held between the two rates: 0.3 is cut to
    // the idle interval, 0.04 stays, and 0.0 is raised to the busy one.
    EXPECT_DOUBLE_EQ(pacer.Interval(c.untilStep), c.interval) << c.what;
  }

  FramePacer::Frame later = At(10.0 + FramePacer::kInputGraceSeconds + 0.1);
  later.changed = true;
  later.stepRan = true;
  pacer.Record(later);
  EXPECT_EQ(pacer.Interval(0.04), kIdle) << "past the grace the idle rate holds";
}

}  // namespace
}  // namespace engine
