#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace engine {
namespace {

TEST(FramePacerTest, BusyWhileActingOrMovingFastIdleOtherwise) {
  FramePacer pacer;
  const double dt = FramePacer::kIdleFrameSeconds;
  pacer.Record(10.0, true, 0.0f, dt);
  EXPECT_EQ(pacer.interval(), FramePacer::kBusyFrameSeconds);
  pacer.Record(10.0 + FramePacer::kInputGraceSeconds * 0.9, false, 0.0f, dt);
  EXPECT_TRUE(pacer.busy()) << "still within the grace after a tap";
  pacer.Record(10.0 + FramePacer::kInputGraceSeconds + 0.1, false, 2.0f, dt);
  EXPECT_EQ(pacer.interval(), FramePacer::kIdleFrameSeconds) << "a slow bob is idle";
  const float fastMove = FramePacer::kFastCanvasPxPerSecond * 2.0f * static_cast<float>(dt);
  pacer.Record(20.0, false, fastMove, dt);
  EXPECT_TRUE(pacer.busy());
  pacer.Record(20.1, false, fastMove, 0.0);
  EXPECT_FALSE(pacer.busy()) << "a zero-length frame measures no speed";
}

}  // namespace
}  // namespace engine
