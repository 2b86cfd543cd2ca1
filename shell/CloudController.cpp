/*
 * Moves the cloud by frame time, so its speed does not depend on the frame rate, and wraps it to
 * the position Start recorded.
 */
#include "shell/CloudController.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void CloudController::Awake() {
  if (instance) {
    gameObject().SetActive(false);
    engine::Destroy(gameObject());
    return;
  }
  instance = self();
  engine::KeepAcrossLoads(gameObject());
  if (engine::SceneObject* marker = endPosition.get()) engine::KeepAcrossLoads(*marker);
}

void CloudController::Start() { startPosition = transform().position(); }

void CloudController::Update() {
  engine::Vec2 position = transform().position();
  position.x += kDriftPerSecond * engine::Time::delta();
  transform().SetPosition(position);
  // Without a marker the cloud drifts on with no restart. The restart sets the whole recorded
  // position, dropping any overshoot.
  const engine::SceneObject* marker = endPosition.get();
  if (marker && position.x >= marker->transform().position().x) {
    transform().SetPosition(startPosition);
  }
}
