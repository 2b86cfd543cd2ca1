/*
 * Drains SDL's queue and turns each event into an Input call, a flag for the loop to read, or
 * both. Pump first brings SDL's text input in line with what is wanted, then passes the waiting
 * events to Translate, which hands touches to Finger and looks keys up through KeyForSdl. The
 * stored window size, updated by resize events, scales the finger positions, and the primary
 * finger's id is kept from one event to the next.
 */
#include "platform/sdl/EventTranslator.h"

#include <SDL.h>

#include <cstring>
#include <string_view>

#include "platform/view/Input.h"
#include "platform/view/Letterbox.h"
#include "platform/view/TouchScreenKeyboard.h"

namespace engine {

EventTranslator::EventTranslator(int windowWidth, int windowHeight)
    : windowWidth_(windowWidth), windowHeight_(windowHeight) {}

void EventTranslator::ClearFlags() {
  quit_ = input_ = redraw_ = texturesLost_ = minimised_ = false;
}

std::optional<Key> EventTranslator::KeyForSdl(int32_t sdlKeycode) {
  // Relies on Key declaring its letters in order without gaps: SDLK_c is SDLK_a + 2, so it becomes
  // Key::A + 2. The digits below work the same way.
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (sdlKeycode - SDLK_a));
  }
  if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (sdlKeycode - SDLK_0));
  }
  // SDL numbers the keypad 1 to 9 and then 0, so the range starts from Digit1 and keypad 0 needs
  // its own case in the switch.
  if (sdlKeycode >= SDLK_KP_1 && sdlKeycode <= SDLK_KP_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (sdlKeycode - SDLK_KP_1));
  }
  switch (sdlKeycode) {
    case SDLK_KP_0: return Key::Digit0;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_ESCAPE:
    // Android's back button arrives as this code and so acts as Escape.
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    default: return std::nullopt;
  }
}

void EventTranslator::Finger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  const Letterbox box = Letterbox::Fit(windowWidth_, windowHeight_);
  // A finger at 0.5 across an 800 wide window becomes 400 here, before the letterbox maps it to
  // the canvas.
  const Vec2 canvas = box.WindowToCanvas(
      {f.x * static_cast<float>(windowWidth_), f.y * static_cast<float>(windowHeight_)});
  const int64_t finger = static_cast<int64_t>(f.fingerId);
  switch (event.type) {
    case SDL_FINGERDOWN:
      // Further fingers are ignored while one is held. Lifting the first does not promote another
      // that is still down; the next touch to begin becomes the primary one.
      if (primaryFinger_) return;
      primaryFinger_ = finger;
      Input::FeedPointerButton(0, true, canvas);
      break;
    case SDL_FINGERMOTION:
      // An empty optional equals no id, so motion without a primary finger also stops here.
      if (primaryFinger_ != finger) return;
      Input::FeedPointerMove(canvas);
      break;
    case SDL_FINGERUP:
      if (primaryFinger_ != finger) return;
      primaryFinger_.reset();
      Input::FeedPointerButton(0, false, canvas);
      break;
    default: return;
  }
  // Reached only when the primary pointer was fed; ignored fingers have returned by now and do not
  // count as input.
  input_ = true;
}

void EventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Finger events later in the same queue are already scaled by the new size.
          windowWidth_ = event.window.data1;
          windowHeight_ = event.window.data2;
          redraw_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          redraw_ = true;
          restored_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::FeedFocusLost(); break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      texturesLost_ = true;
      redraw_ = true;
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::FeedPointerMove(
          {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      input_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                   : -1;
      // Other buttons, such as the middle one, leave before anything is fed or counted as input.
      if (button < 0) break;
      Input::FeedPointerButton(
          button, event.type == SDL_MOUSEBUTTONDOWN,
          {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      input_ = true;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: Finger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const std::optional<Key> key = KeyForSdl(event.key.keysym.sym)) {
        Input::FeedKey(*key, event.type == SDL_KEYDOWN);
        input_ = true;
      }
      break;
    case SDL_TEXTINPUT:
      // Bounded by the struct, not by trusting its terminator.
      Input::FeedText(
          std::string_view(event.text.text, strnlen(event.text.text, sizeof event.text.text)));
      input_ = true;
      break;
    default: break;
  }
}

void EventTranslator::Pump() {
  const bool wanted = TouchScreenKeyboard::TextInputWanted();
  // Compared with SDL's own state, so start or stop is called only when the two differ.
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (wanted) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event);
}

}  // namespace engine
