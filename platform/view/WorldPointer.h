#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// The primary pointer (a touch or the first mouse button) as the world sees it: a press that a
// UI element took in step 3 of the frame (a control, or a panel that blocks taps) is not seen
// here, neither pressed, held nor released, so a tap on a button never also lands on what is
// drawn under it. Read from Update on; main thread.
class WorldPointer {
 public:
  static bool GetButtonDown();
  static bool GetButton();
  static bool GetButtonUp();
  // The collider under this frame's press, seen through the main camera; nullptr when there
  // was no press the world sees, no camera, or nothing there. Valid until the next destroy or
  // scene load.
  static Collider* PressedCollider();
};

}  // namespace engine
