#pragma once

#include "platform/core/Component.h"

namespace engine {

// Marks a tappable object of the world (it has a collider: the pet, the bowl, a card) as a
// stop of the keyboard's focus; Enter or Space on it taps it where it stands. A target that
// plays its own keys while it has the focus (a board moved over with the arrows) sets
// `ownKeys`, and then Enter, Space and the arrows are left to it.
class KeyboardTarget : public Behaviour<KeyboardTarget> {
 public:
  bool ownKeys = false;
};

}  // namespace engine
