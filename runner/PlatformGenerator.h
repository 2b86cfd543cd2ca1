#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

// Lays platforms edge to edge ahead of the pet, from the object pool, while it is left of
// `generationPoint`: at most one per frame, so after a restart it catches up over a few
// frames. Each new platform may carry a coin, or else spikes, at its right edge (a coin 1
// unit, spikes 1.5 units above the line of the platforms); never both. The generator's own
// object moves right by one platform width per platform.
class PlatformGenerator : public engine::Behaviour<PlatformGenerator> {
 public:
  // Template with a BoxCollider2D whose own width (unscaled) is the platform width.
  engine::Handle<engine::SceneObject> platform;
  // A point ahead of the pet, usually a child of the camera.
  engine::Handle<engine::SceneObject> generationPoint;
  // World units; taken from the template when first active.
  float platformWidth = 0.0f;
  // Percent, 0..100: a coin on a new platform; spikes on one that got no coin.
  float randomCoinChance = 0.0f;
  float randomSpikesChance = 0.0f;

  void Start() override;
  void Update() override;

 private:
  void DecorateRightEdge();
};
