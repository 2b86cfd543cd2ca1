/*
 * Shifts the camera by the pet's change in x since the last Update.
 */
#include "runner/CameraController.h"

#include "platform/core/Transform.h"
#include "runner/PlayPetController.h"

void CameraController::Start() {
  if (auto* pet = PlayPetController::instance.get()) lastPlayerPos = pet->transform().position();
}

void CameraController::Update() {
  auto* pet = PlayPetController::instance.get();
  // lastPlayerPos is kept meanwhile, so the missed distance is made up in one step later.
  if (!pet) return;
  const engine::Vec2 petPos = pet->transform().position();
  distanceToMove = petPos.x - lastPlayerPos.x;
  transform().Translate({distanceToMove, 0.0f});
  lastPlayerPos = petPos;
}
