#pragma once

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace engine {

// Which control the player last tapped.
class EventSystem {
 public:
  // The object of the control last tapped; empty after a tap on nothing, or once it is
  // destroyed.
  static Handle<SceneObject> currentSelected();
  static void SetSelected(Handle<SceneObject> object);
};

}  // namespace engine
