#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

// In the food panel: when no food row is left, a note that points to the food shop.
class EmptyPantryNote : public engine::Behaviour<EmptyPantryNote> {
 public:
  // The panel's rows, and the note shown while there are none. Set by the scene.
  engine::Handle<engine::SceneObject> items;
  engine::Handle<engine::SceneObject> note;

  void Update() override;
};
