#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/view/Color.h"

namespace engine {

// An orthographic view of the world, centred on its object's world position (rotation and
// scale of the object are ignored). The view fills the whole canvas: it is 2 * orthographicSize
// world units high and that times kCanvasWidth / kCanvasHeight wide.
class Camera : public Behaviour<Camera> {
 public:
  // Half the view height, world units; > 0.
  float orthographicSize = 5.0f;
  // What the world is cleared to before sprites are drawn.
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

  // The first shown, enabled camera in creation order, or nullptr when there is none. Kept
  // current as cameras are shown and hidden; valid until the next object change.
  static Camera* main();
  // Every shown, enabled camera, in creation order.
  static const std::vector<Camera*>& allCameras();

  // Canvas pixels (origin top-left, y down) to world units (y up), and back.
  Vec2 ScreenToWorld(Vec2 canvasPx) const;
  Vec2 WorldToScreen(Vec2 world) const;
  // Size of the visible world, world units.
  Vec2 viewSize() const;

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;
};

}  // namespace engine
