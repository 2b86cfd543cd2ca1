#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

// Shows and hides the inventory panel; bound to a button by the scene.
class ToggleButton : public engine::Behaviour<ToggleButton> {
 public:
  engine::Handle<engine::SceneObject> foodInventory;

  // Hides the panel when it is shown in the scene, else shows it.
  void ButtonToggle();
};
