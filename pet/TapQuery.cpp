#include "pet/TapQuery.h"

#include "pet/RIPController.h"
#include "platform/physics/Physics2D.h"
#include "platform/view/Camera.h"
#include "platform/view/Input.h"

engine::Collider* TappedCollider() {
  if (!engine::Input::GetMouseButtonDown(0) || RIPController::Mourning()) return nullptr;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  return engine::Physics2D::OverlapPoint(camera->ScreenToWorld(engine::Input::pressPosition()));
}
