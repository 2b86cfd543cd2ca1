#include "platform/sdl/FramePacer.h"

namespace engine {

void FramePacer::Record(double nowSeconds, bool input, float largestMovePx, double frameSeconds) {
  if (input) lastInput_ = nowSeconds;
  const bool fast = frameSeconds > 0.0 && largestMovePx / frameSeconds > kFastCanvasPxPerSecond;
  busy_ = fast || nowSeconds - lastInput_ < kInputGraceSeconds;
}

}  // namespace engine
