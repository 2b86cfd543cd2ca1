#pragma once

#include <string>
#include <string_view>

#include "platform/core/Vec2.h"
#include "platform/view/Key.h"

namespace engine {

// The state of the pointer and the keyboard this frame. The desktop loop (from SDL events) or
// the scenario runner feeds it before the frame; the game reads it during the frame; the input
// dispatch clears the this-frame flags at its end. A press and a release fed within one frame
// both count: "down this frame" and "up this frame" are kept apart from "held". Main thread.
//
// Pointer buttons: 0 = primary (left mouse button or the first touch), 1 = secondary (right
// mouse button). Other indices read false.
class Input {
 public:
  static constexpr int kPointerButtons = 2;

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Canvas pixels, origin top-left, y down; where the pointer was last seen.
  static Vec2 mousePosition();
  // Whether any pointer position was fed since the last Reset.
  static bool pointerKnown();
  // Where the primary pointer was pressed / released this frame (canvas pixels).
  static Vec2 pressPosition();
  static Vec2 releasePosition();
  // True when this frame's primary release came before its press (a release, then a new
  // press, fed within one frame).
  static bool releasedBeforePress();
  // Whether the UI took this frame's primary press (step 3 of the frame decides); see
  // WorldPointer for the pointer as world queries see it.
  static bool pressTakenByUi();
  // Whether the UI took the press that this frame's primary release ends.
  static bool releaseTakenByUi();

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // Text typed this frame, UTF-8, in the order typed.
  static const std::string& inputString();
  // The window stopped being the one the player types into, this frame (another window took
  // the focus). What was held is let go in the same frame.
  static bool focusLost();

  // --- The feed side ------------------------------------------------------------------------
  static void FeedPointerMove(Vec2 canvasPx);
  // A press or release; also moves the pointer there. A press of a held button, or a release
  // of a free one, changes nothing.
  static void FeedPointerButton(int button, bool down, Vec2 canvasPx);
  // A press of a held key (key repeat) changes nothing.
  static void FeedKey(Key key, bool down);
  static void FeedText(std::string_view utf8);
  static void FeedFocusLost();
  // The input dispatch's verdict on this frame's primary press: a UI element was under it.
  // Holds for that press until the next one.
  static void FeedPressTakenByUi(bool taken);
  // Clears the this-frame flags and the typed text; held state and the position stay.
  static void EndFrame();
  // Everything back to nothing held, nowhere; for tests and a restarted app.
  static void Reset();
};

}  // namespace engine
