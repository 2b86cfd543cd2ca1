#pragma once

#include "platform/core/Vec2.h"

namespace engine {

// Where the canvas sits inside a window of another shape: scaled uniformly to fit, centred,
// with bars on the window's long side. Pure math; the desktop uses it for SDL's logical size
// and the tests to check window -> canvas -> world.
struct Letterbox {
  // Window pixels per canvas pixel; > 0.
  float scale = 1.0f;
  // Window pixels from the window's top-left to the canvas's top-left (the bar sizes).
  Vec2 offset{};

  // A window smaller than one pixel either way (minimised) is treated as one pixel.
  static Letterbox Fit(int windowWidth, int windowHeight);

  Vec2 WindowToCanvas(Vec2 windowPx) const;
  Vec2 CanvasToWindow(Vec2 canvasPx) const;
};

}  // namespace engine
