/*
 * Holds pointer and keyboard state in one static State that the Feed functions write and the
 * getters read. A change of held also raises a down or up flag, which lasts until EndFrame, so a
 * press and release fed in one frame both stay visible. FeedPressTakenByUi has to follow that
 * frame's button events, because it reads their flags to tell which press the release ends.
 */
#include "platform/view/Input.h"

#include <array>

namespace engine {
namespace {

struct ButtonState {
  bool held = false;
  bool down = false;
  bool up = false;
};

struct State {
  std::array<ButtonState, Input::kPointerButtons> pointer{};
  std::array<ButtonState, kKeyCount> keys{};
  Vec2 position{};
  Vec2 pressPosition{};
  Vec2 releasePosition{};
  bool pointerKnown = false;
  bool releasedBeforePress = false;
  bool focusLost = false;
  bool pressTakenByUi = false;
  bool releaseTakenByUi = false;
  std::string typed;
};

State& S() {
  static State state;
  return state;
}

// Null for an index out of range, which the getters turn into false.
const ButtonState* Pointer(int button) {
  if (button < 0 || button >= Input::kPointerButtons) return nullptr;
  return &S().pointer[static_cast<size_t>(button)];
}

// The key indexes the array directly, so its value must be below kKeyCount.
ButtonState& KeyState(Key key) { return S().keys[static_cast<size_t>(key)]; }

}  // namespace

bool Input::GetMouseButtonDown(int button) {
  const ButtonState* b = Pointer(button);
  return b && b->down;
}
bool Input::GetMouseButton(int button) {
  const ButtonState* b = Pointer(button);
  return b && b->held;
}
bool Input::GetMouseButtonUp(int button) {
  const ButtonState* b = Pointer(button);
  return b && b->up;
}
Vec2 Input::mousePosition() { return S().position; }
bool Input::pointerKnown() { return S().pointerKnown; }
Vec2 Input::pressPosition() { return S().pressPosition; }
Vec2 Input::releasePosition() { return S().releasePosition; }
bool Input::releasedBeforePress() { return S().releasedBeforePress; }
bool Input::pressTakenByUi() { return S().pressTakenByUi; }
bool Input::releaseTakenByUi() { return S().releaseTakenByUi; }

bool Input::GetKey(Key key) { return KeyState(key).held; }
bool Input::GetKeyDown(Key key) { return KeyState(key).down; }
bool Input::GetKeyUp(Key key) { return KeyState(key).up; }
const std::string& Input::inputString() { return S().typed; }
bool Input::focusLost() { return S().focusLost; }

void Input::FeedPointerMove(Vec2 canvasPx) {
  S().position = canvasPx;
  S().pointerKnown = true;
}

void Input::FeedPointerButton(int button, bool down, Vec2 canvasPx) {
  FeedPointerMove(canvasPx);
  // A button out of range has still moved the pointer by now.
  if (button < 0 || button >= kPointerButtons) return;
  ButtonState& b = S().pointer[static_cast<size_t>(button)];
  if (b.held == down) return;
  b.held = down;
  if (down) {
    b.down = true;
    if (button == 0) {
      S().pressPosition = canvasPx;
      // An up flag already set means a release was fed earlier in this frame; a press followed by
      // its release leaves this false.
      S().releasedBeforePress = b.up;
    }
  } else {
    b.up = true;
    if (button == 0) {
      S().releasePosition = canvasPx;
      // For a press from an earlier frame the verdict is already known and is copied before a new
      // press can replace it. For one from this frame it is still the old verdict, which
      // FeedPressTakenByUi then corrects.
      S().releaseTakenByUi = S().pressTakenByUi;
    }
  }
}

void Input::FeedKey(Key key, bool down) {
  ButtonState& k = KeyState(key);
  if (k.held == down) return;
  k.held = down;
  (down ? k.down : k.up) = true;
}

void Input::FeedText(std::string_view utf8) { S().typed.append(utf8); }

void Input::FeedFocusLost() {
  State& s = S();
  s.focusLost = true;
  // Keys and buttons let go while the window was not looking would otherwise stay held.
  for (size_t i = 0; i < s.pointer.size(); ++i) {
    // Uses the ordinary release path at the last known position, so the game sees the up flag this
    // frame.
    if (s.pointer[i].held) FeedPointerButton(static_cast<int>(i), false, s.position);
  }
  for (size_t i = 0; i < s.keys.size(); ++i) {
    if (s.keys[i].held) FeedKey(static_cast<Key>(i), false);
  }
}

void Input::FeedPressTakenByUi(bool taken) {
  State& s = S();
  s.pressTakenByUi = taken;
  // A press and its release fed within one frame: the release ends this very press.
  if (s.pointer[0].up && !s.releasedBeforePress) s.releaseTakenByUi = taken;
}

void Input::EndFrame() {
  State& s = S();
  // The held flags and pressTakenByUi stay, since the release may come frames later and needs the
  // verdict on its press.
  for (ButtonState& b : s.pointer) b.down = b.up = false;
  for (ButtonState& k : s.keys) k.down = k.up = false;
  s.releasedBeforePress = false;
  s.focusLost = false;
  s.typed.clear();
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
