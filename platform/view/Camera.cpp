/*
 * Keeps a list of enabled cameras and converts between canvas pixels and world units. OnEnable
 * adds a camera, while OnDisable and the destructor remove it, so main() finds no destroyed one.
 */
#include "platform/view/Camera.h"

#include <cassert>

#include "platform/core/SceneObject.h"
#include "platform/view/CanvasSize.h"
#include "platform/view/LiveList.h"

namespace engine {
namespace {

LiveList<Camera>& Cameras() {
  static LiveList<Camera> list;
  return list;
}

}  // namespace

Camera* Camera::main() {
  const auto& cameras = Cameras().items();
  return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras().items(); }

Vec2 Camera::viewSize() const {
  assert(orthographicSize > 0.0f && "Camera: orthographicSize must be > 0; set it in the scene");
  const float height = 2.0f * orthographicSize;
  // The default size of 5 gives a view 10 high and 5.625 wide.
  return {height * kCanvasWidth / kCanvasHeight, height};
}

Vec2 Camera::ScreenToWorld(Vec2 canvasPx) const {
  const Vec2 view = viewSize();
  const Vec2 centre = transform().position();
  // Canvas y runs down and world y up, hence the swapped subtraction: pixel (0, 0) lands 2.8125
  // left of and 5 above the centre at the default size. WorldToScreen inverts exactly this.
  return {centre.x + (canvasPx.x / kCanvasWidth - 0.5f) * view.x,
          centre.y + (0.5f - canvasPx.y / kCanvasHeight) * view.y};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  const Vec2 view = viewSize();
  const Vec2 centre = transform().position();
  return {((world.x - centre.x) / view.x + 0.5f) * kCanvasWidth,
          (0.5f - (world.y - centre.y) / view.y) * kCanvasHeight};
}

void Camera::OnEnable() { Cameras().Add(this); }
void Camera::OnDisable() { Cameras().Remove(this); }
Camera::~Camera() { Cameras().Remove(this); }

}  // namespace engine
