#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace engine {

// Which control the player last tapped, and which one is held down now.
class EventSystem {
 public:
  // The object of the control last tapped; empty after a tap on nothing, or once it is
  // destroyed.
  static Handle<SceneObject> currentSelected();
  static void SetSelected(Handle<SceneObject> object);
  // The control under a press not yet let go (drawn in its pressed look); empty otherwise.
  static Handle<Component> currentPressed();
  static void SetPressed(Handle<Component> control);
};

}  // namespace engine
