#pragma once

#include <optional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/view/Rect.h"

namespace engine {

// Playing without a mouse, in frame step 3 before the pointer's moments (InputDispatch):
//  - Tab / Shift+Tab move a visible focus through what can be tapped now: the interactable
//    buttons, toggles and text fields that a tap at their centre would reach (so a panel's
//    shade keeps the focus on the panel), and the world's KeyboardTargets not covered by the
//    UI, in reading order (top to bottom, then left to right);
//  - Enter or Space taps the focused thing at its centre, through the pointer (pressed this
//    frame, let go the next), so it does exactly what a tap does;
//  - Esc taps the topmost reachable button marked as the scene's way back (Button::isCancel).
// A focused text field keeps Enter, Space and Esc for itself; Tab ends its edit. The focus is
// drawn as a ring on a canvas of its own above everything, made when first needed; a scene
// load forgets both. While the game is paused only the UI takes part.
class KeyboardFocus {
 public:
  // The focused object, or nullptr.
  static SceneObject* Focused();
  // Engine use, by InputDispatch: once per frame before the pointer is dispatched.
  static void DispatchKeys();

 private:
  struct Stop {
    SceneObject* object;
    Rect rect;
  };
  static std::vector<Stop> Stops();
  static void Move(int step);
  static void ShowRing(const Rect& rect);
  static void HideRing();
};

}  // namespace engine
