#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

// On the platform, coin and spike templates: hands its object back to the object pool once it
// has fallen behind the marker "Platform Destruction Point" (a scene object behind the pet),
// so the world ahead is built from reused copies. The game manager's restart clears every
// shown object that carries one.
class PlatformDestroyer : public engine::Behaviour<PlatformDestroyer> {
 public:
  static constexpr const char* kMarkerName = "Platform Destruction Point";

  // Found by name when first active; nothing is removed while there is none.
  engine::Handle<engine::SceneObject> platformDestructionPoint;

  void Start() override;
  void Update() override;
};
