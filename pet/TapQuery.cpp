/*
 * Puts the mourning check in front of the engine's press query.
 */
#include "pet/TapQuery.h"

#include "pet/RIPController.h"
#include "platform/view/WorldPointer.h"

engine::Collider* TappedCollider() {
  if (RIPController::Mourning()) return nullptr;
  return engine::WorldPointer::PressedCollider();
}
