#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::Record(const Frame& frame) {
  if (frame.input) lastInput_ = frame.start;
  const bool fast =
      frame.seconds > 0.0 && frame.largestMovePx / frame.seconds > kFastCanvasPxPerSecond;
  attending_ = frame.start - lastInput_ < kInputGraceSeconds;
  busy_ = fast || (attending_ && (frame.input || frame.changed || frame.stepRan));
}

double FramePacer::Interval(double untilStep) const {
  if (busy_) return kBusyFrameSeconds;
  // Only while the player plays: a scene left alone keeps its steady idle rate.
  if (!attending_) return kIdleFrameSeconds;
  return std::clamp(untilStep, kBusyFrameSeconds, kIdleFrameSeconds);
}

}  // namespace engine
