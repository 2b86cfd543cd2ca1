#pragma once

#include "platform/core/Component.h"
#include "platform/view/Rect.h"

namespace engine {

// A UI element's rectangle. The object's transform position (canvas pixels, y down, local to
// its parent) is the rectangle's centre; `size` is scaled by the parent chain's scale.
// Rotation is not supported on the canvas.
class RectTransform : public Behaviour<RectTransform> {
 public:
  // Canvas pixels before scale.
  Vec2 size{100.0f, 100.0f};

  // In canvas pixels, the whole parent chain applied.
  Rect rect() const;
  bool Contains(Vec2 canvasPx) const { return rect().Contains(canvasPx); }
};

}  // namespace engine
