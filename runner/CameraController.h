#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

// Follows the runner pet sideways: each frame the camera moves right by as much as the pet
// did, so it keeps the horizontal offset the scene gave it; its height never changes. When a
// restart puts the pet back, the camera goes back by the same distance at its next frame.
class CameraController : public engine::Behaviour<CameraController> {
 public:
  // The runner pet's position at the end of the previous frame, world units.
  engine::Vec2 lastPlayerPos{};
  // The pet's horizontal movement since the previous frame, world units.
  float distanceToMove = 0.0f;

  void Start() override;
  void Update() override;
};
