#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace engine {

// Marks a tappable object of the world (it has a collider: the pet, the bowl, a card) as a
// stop of the keyboard's focus; Enter or Space on it taps it where it stands. A target that
// plays its own keys while it has the focus (a board moved over with the arrows) sets
// `ownKeys`, and then Enter, Space and the arrows are left to it.
class KeyboardTarget : public Behaviour<KeyboardTarget> {
 public:
  bool ownKeys = false;
  // What the focus ring goes round when the object has no collider, world units, centred on
  // the object. Default one unit square.
  Vec2 area{1.0f, 1.0f};
};

}  // namespace engine
