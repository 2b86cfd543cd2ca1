#pragma once

namespace engine {

// How fast the desktop loop runs. Busy (60 frames a second) while the player is acting or
// something on screen moves fast; otherwise idle (15 a second), which keeps a pet breathing in
// its room smooth enough at a fraction of the cost. Input wakes the loop at once whatever the
// rate, so the idle rate adds no delay to a tap.
class FramePacer {
 public:
  static constexpr double kBusyFrameSeconds = 1.0 / 60.0;
  static constexpr double kIdleFrameSeconds = 1.0 / 15.0;
  // How long the loop stays busy after the last input.
  static constexpr double kInputGraceSeconds = 1.5;
  // Canvas pixels a second above which motion counts as fast (a sixth of the screen's width).
  static constexpr float kFastCanvasPxPerSecond = 180.0f;

  // One frame at `nowSeconds` lasting `frameSeconds`: whether input came before it, and how
  // far the fastest sprite moved in it (canvas px).
  void Record(double nowSeconds, bool input, float largestMovePx, double frameSeconds);
  // Seconds from the last recorded frame's start to the next one's.
  double interval() const { return busy_ ? kBusyFrameSeconds : kIdleFrameSeconds; }
  bool busy() const { return busy_; }

 private:
  double lastInput_ = -1e9;
  bool busy_ = true;
};

}  // namespace engine
