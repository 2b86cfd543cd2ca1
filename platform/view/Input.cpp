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
  std::string typed;
};

State& S() {
  static State state;
  return state;
}

const ButtonState* Pointer(int button) {
  if (button < 0 || button >= Input::kPointerButtons) return nullptr;
  return &S().pointer[static_cast<size_t>(button)];
}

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

bool Input::GetKey(Key key) { return KeyState(key).held; }
bool Input::GetKeyDown(Key key) { return KeyState(key).down; }
bool Input::GetKeyUp(Key key) { return KeyState(key).up; }
const std::string& Input::inputString() { return S().typed; }

void Input::FeedPointerMove(Vec2 canvasPx) {
  S().position = canvasPx;
  S().pointerKnown = true;
}

void Input::FeedPointerButton(int button, bool down, Vec2 canvasPx) {
  FeedPointerMove(canvasPx);
  if (button < 0 || button >= kPointerButtons) return;
  ButtonState& b = S().pointer[static_cast<size_t>(button)];
  if (b.held == down) return;
  b.held = down;
  if (down) {
    b.down = true;
    if (button == 0) {
      S().pressPosition = canvasPx;
      S().releasedBeforePress = b.up;
    }
  } else {
    b.up = true;
    if (button == 0) S().releasePosition = canvasPx;
  }
}

void Input::FeedKey(Key key, bool down) {
  ButtonState& k = KeyState(key);
  if (k.held == down) return;
  k.held = down;
  (down ? k.down : k.up) = true;
}

void Input::FeedText(std::string_view utf8) { S().typed.append(utf8); }

void Input::EndFrame() {
  State& s = S();
  for (ButtonState& b : s.pointer) b.down = b.up = false;
  for (ButtonState& k : s.keys) k.down = k.up = false;
  s.releasedBeforePress = false;
  s.typed.clear();
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
