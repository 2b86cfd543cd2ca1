/*
 * Fits the canvas into a window and converts points both ways, each conversion undoing the other.
 */
#include "platform/view/Letterbox.h"

#include <algorithm>

#include "platform/view/CanvasSize.h"

namespace engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
  const float w = static_cast<float>(std::max(1, windowWidth));
  const float h = static_cast<float>(std::max(1, windowHeight));
  Letterbox box;
  // The smaller ratio fits both axes; the other axis's spare pixels are halved into equal bars.
  box.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
  box.offset = {(w - kCanvasWidth * box.scale) * 0.5f, (h - kCanvasHeight * box.scale) * 0.5f};
  return box;
}

Vec2 Letterbox::WindowToCanvas(Vec2 windowPx) const { return (windowPx - offset) / scale; }

Vec2 Letterbox::CanvasToWindow(Vec2 canvasPx) const { return canvasPx * scale + offset; }

}  // namespace engine
