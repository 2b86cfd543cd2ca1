#pragma once

#include "platform/core/Vec2.h"

namespace engine {

class Component;

// The UI elements that can stop a tap (interactable buttons, toggles, text fields and
// raycast-target images), kept by the elements themselves while they are shown.
class UiRaycaster {
 public:
  static void Add(Component* target);
  static void Remove(Component* target);

  // The topmost element under the point that takes taps now, or nullptr.
  static Component* HitTest(Vec2 canvasPx);
  // The interactable control (Button, Toggle, InputField) on the element's object or the
  // nearest above it, or nullptr when the element only blocks.
  static Component* ControlOf(Component* element);
};

}  // namespace engine
