/*
 * Passes on the primary pointer's state unless the UI took it, and finds the collider under a
 * press.
 */
#include "platform/view/WorldPointer.h"

#include "platform/physics/Physics2D.h"
#include "platform/view/Camera.h"
#include "platform/view/Input.h"

namespace engine {

bool WorldPointer::GetButtonDown() {
  return Input::GetMouseButtonDown(0) && !Input::pressTakenByUi();
}

bool WorldPointer::GetButton() { return Input::GetMouseButton(0) && !Input::pressTakenByUi(); }

bool WorldPointer::GetButtonUp() {
  // A release is checked against its own flag, not the press's.
  return Input::GetMouseButtonUp(0) && !Input::releaseTakenByUi();
}

Collider* WorldPointer::PressedCollider() {
  if (!GetButtonDown()) return nullptr;
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  // Physics works in world units, so the screen position is converted first.
  return Physics2D::OverlapPoint(camera->ScreenToWorld(Input::pressPosition()));
}

}  // namespace engine
