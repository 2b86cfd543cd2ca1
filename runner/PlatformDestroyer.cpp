/*
 * Returns its object to the shared pool once its x is less than the marker's; height plays no
 * part, and with no marker the object stays.
 */
#include "runner/PlatformDestroyer.h"

#include "platform/core/Engine.h"
#include "platform/services/ObjectPool.h"

void PlatformDestroyer::Start() {
  if (engine::SceneObject* marker = engine::Find(kMarkerName)) {
    platformDestructionPoint = marker->handle();
  }
}

void PlatformDestroyer::Update() {
  engine::SceneObject* marker = platformDestructionPoint.get();
  if (marker && transform().position().x < marker->transform().position().x) {
    engine::ObjectPool::Shared().Despawn(gameObject());
  }
}
