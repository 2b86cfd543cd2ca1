/*
 * Remembers the start times of the latest frames with input, fast motion and change, and derives
 * the pacing state from how long ago they were. Record must see a frame before Interval is asked
 * about the wait after it.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::Record(const Frame& frame) {
  if (frame.input) lastInput_ = frame.start;
  const auto fast = [&](float movePx) {
    return frame.seconds > 0.0 && movePx / frame.seconds > kFastCanvasPxPerSecond;
  };
  if (fast(frame.largestMovePx)) lastFast_ = frame.start;
  if (fast(frame.largestDecorationMovePx)) lastDecorationFast_ = frame.start;
  if (frame.changed) lastChange_ = frame.start;
  attending_ = frame.start - lastInput_ < kInputGraceSeconds;
  const bool moving = frame.start - lastFast_ < kFastMotionHoldSeconds &&
                      frame.start - lastChange_ < kStandingStillSeconds;
  busy_ = moving || (attending_ && (frame.input || frame.changed || frame.stepRan));
  decorating_ = frame.start - lastDecorationFast_ < kFastMotionHoldSeconds;
}

double FramePacer::Interval(double untilStep) const {
  if (busy_) return kBusyFrameSeconds;
  const double slowest = decorating_ ? kDecorationFrameSeconds : kIdleFrameSeconds;
  // Only while the player plays: a scene left alone keeps its steady rate.
  if (!attending_) return slowest;
  // At the idle rate, a step due in 0.04 s gives 0.04, one due in 0.005 s gives 1/60, and infinity
  // gives 1/15.
  return std::clamp(untilStep, kBusyFrameSeconds, slowest);
}

}  // namespace engine
