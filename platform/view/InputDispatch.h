#pragma once

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Subsystem.h"

namespace engine {

class Component;

// Turns this frame's Input into moments and UI events, in frame step 3. The app adds it to the
// world (World::AddSubsystem) and removes it before it goes.
//
// DispatchInput, in this order:
//   0. the keys that play without a mouse (KeyboardFocus: Tab, Enter, Space, Esc);
//   1. a primary press: the topmost UI element under the pointer (canvases by sortingOrder,
//      then later in hierarchy order on top) among interactable buttons, toggles, text fields
//      and raycast-target images takes it, if there is one; a press the UI took is seen by no
//      collider and by no world query (WorldPointer) in that frame, nor held or released;
//   1b. a primary press the UI did not take: the collider under the pointer (seen through
//      Camera::main()) gets OnPointerDown on every enabled component of its object, which is
//      remembered;
//   2. a primary release: that object gets OnPointerUp, wherever the pointer is;
//   3. the object whose collider is under the pointer gets OnPointerOver;
//   4. a primary press: the control that the element of step 1 belongs to (on its object or
//      above) is pressed (EventSystem's pressed control until the release), and a focused
//      text field other than it ends its edit;
//   5. a primary release over the pressed control taps it (Button onClick, Toggle flip,
//      InputField focus) and makes it EventSystem's selection; a tap on no control clears it;
//   6. typed text, Backspace, Return and Escape go to the focused text field.
// While the game is paused, steps 1b to 3 are skipped: only the UI is played.
// EndOfFrame calls Input::EndFrame().
//
// Nothing is hit-tested in a frame without a press or release (except step 3's one physics
// query); the UI controls are found through the lists they keep of themselves while shown.
class InputDispatch : public Subsystem {
 public:
  void DispatchInput() override;
  void EndOfFrame() override;

  // The object whose collider took the last press and has not yet had its release.
  Handle<SceneObject> pointerDownObject() const { return pressedCollider_; }

 private:
  void PointerMomentsOnColliders();
  void UiEvents();
  void UiPress();
  void UiRelease();
  void Typing();

  Handle<SceneObject> pressedCollider_;
  Handle<Component> pressedElement_;
  Handle<Component> pressedControl_;
  bool pressedNothing_ = false;
};

}  // namespace engine
