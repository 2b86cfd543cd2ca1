#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Text.h"

// A banner shown while the pet is ill, in the room and in the mini-games, that points to the
// clinic and says how many days are left to heal it there.
class IllBanner : public engine::Behaviour<IllBanner> {
 public:
  // The banner, and its line. Set by the scene.
  engine::Handle<engine::SceneObject> banner;
  engine::Handle<engine::Text> line;

  void Start() override;
  void Update() override;
};
