#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/view/CanvasSize.h"

namespace engine {

// The root of a UI tree, on a root object. Its descendants with a RectTransform are drawn over
// the world in canvas pixels: canvases in sortingOrder (ties by creation order), and within one
// canvas in hierarchy order (a parent before its children, earlier siblings first), later on
// top. Place the canvas object at (0, 0) so its children's positions are canvas pixels.
class Canvas : public Behaviour<Canvas> {
 public:
  // Higher draws on top of lower.
  int sortingOrder = 0;

  // Every shown, enabled canvas, bottom first. Sorted on each call; valid until the next
  // object change.
  static const std::vector<Canvas*>& InDrawOrder();
  // The nearest shown, enabled canvas on `object` or above it, or nullptr.
  static Canvas* Of(const SceneObject& object);

  void OnEnable() override;
  void OnDisable() override;
  ~Canvas() override;
};

}  // namespace engine
