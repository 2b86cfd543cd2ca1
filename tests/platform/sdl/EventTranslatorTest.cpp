/*
 * Feeds hand-made SDL events to an EventTranslator and reads the outcome from Input, which is
 * static state shared by the whole process, and from the translator's own flags. Fingers arrive as
 * fractions of the window and must come out in 1080 x 1920 canvas pixels, while mouse positions
 * are expected to pass through as they are. Input::EndFrame separates frames, so that a press or
 * release counts as new in one frame only.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/sdl/EventTranslator.h"
#include "platform/view/Input.h"

namespace engine {
namespace {

class EventTranslatorTest : public ::testing::Test {
 protected:
  // Input outlives each test, so it is reset on both sides: a finger left down by one test would
  // still be held in the next.
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    Log::SetEcho(true);
  }
};

// Zeroing the whole event first leaves the fields a test does not set at a known value.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// `which` tells a real mouse, 0 here, from the events SDL makes out of touches, which carry
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST_F(EventTranslatorTest, TouchAndItsSyntheticMouseEventsCountAsOnePress) {
  EventTranslator events(540, 960);
  events.Translate(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
  // The position (3, 4) is far from the finger's, so a synthetic press that got through would show
  // in the pointer. The finger itself maps to 0.5 * 1080 = 540 and 0.25 * 1920 = 480, as this
  // window has the canvas's shape and no bars.
  events.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 3, 4, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::pressPosition(), Vec2(540.0f, 480.0f));
  EXPECT_EQ(Input::mousePosition(), Vec2(540.0f, 480.0f))
      << "the synthetic press moved the pointer";
  Input::EndFrame();

  events.Translate(Finger(SDL_FINGERUP, 0.5f, 0.25f));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Input::EndFrame();
  // SDL's copy of the release arrives after the finger's: it must not release again or press.
  events.Translate(MouseButton(SDL_MOUSEBUTTONUP, 3, 4, SDL_TOUCH_MOUSEID));
  events.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 3, 4, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(EventTranslatorTest, OnlyTheFirstFingerIsThePrimaryPointer) {
  EventTranslator events(540, 960);
  events.Translate(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1));
  Input::EndFrame();
  // A second finger goes down and up while the first is held: neither a release nor an end of the
  // hold may come of it.
  events.Translate(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2));
  events.Translate(Finger(SDL_FINGERUP, 0.9f, 0.9f, 2));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  events.Translate(Finger(SDL_FINGERMOTION, 0.2f, 0.1f, 1));
  // 0.2 * 1080 = 216, so the first finger still moves the pointer after the second has gone.
  EXPECT_NEAR(Input::mousePosition().x, 216.0f, 0.01f);
}

// Finger positions are fractions of the whole window, bars included.
TEST_F(EventTranslatorTest, TouchMapsThroughTheLetterboxToCanvasPixels) {
  struct Case {
    int windowW, windowH;
    float fx, fy;
    Vec2 canvas;
  };
  // The scale is the smaller of width / 1080 and height / 1920, and a canvas position is (fraction
  // * window - bar) / scale. In the last case the scale is 1: x is 0.25 * 1080 = 270, and y is 0.9
  // * 2400 - 240 = 1920.
  const Case cases[] = {
      {540, 960, 0.0f, 0.0f, {0.0f, 0.0f}},
      {540, 960, 1.0f, 1.0f, {1080.0f, 1920.0f}},
      // Square window: the canvas is 562.5 wide, centred, bars of 218.75 left and right.
      {1000, 1000, 0.5f, 0.5f, {540.0f, 960.0f}},
      {1000, 1000, 0.21875f, 0.0f, {0.0f, 0.0f}},
      // Tall window: 1080 x 1920 in 1080 x 2400, bars of 240 above and below.
      {1080, 2400, 0.5f, 0.1f, {540.0f, 0.0f}},
      {1080, 2400, 0.25f, 0.9f, {270.0f, 1920.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.windowW << "x" << c.windowH << " at " << c.fx << "," << c.fy);
    // No case lifts its finger, so the press of the one before has to be cleared.
    Input::Reset();
    EventTranslator events(c.windowW, c.windowH);
    events.Translate(Finger(SDL_FINGERDOWN, c.fx, c.fy));
    EXPECT_NEAR(Input::pressPosition().x, c.canvas.x, 0.05f);
    EXPECT_NEAR(Input::pressPosition().y, c.canvas.y, 0.05f);
  }
}

TEST_F(EventTranslatorTest, ResizeChangesTheTouchMapping) {
  EventTranslator events(540, 960);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // For a size change SDL puts the new width in data1 and the new height in data2.
  resize.window.data1 = 1000;
  resize.window.data2 = 1000;
  events.Translate(resize);
  EXPECT_TRUE(events.redrawWanted());
  // In the new square window this is the left bar's inner edge, 218.75 of 1000, hence canvas x 0.
  // The old mapping would have given 0.21875 * 1080 = 236.25.
  events.Translate(Finger(SDL_FINGERDOWN, 0.21875f, 0.5f));
  EXPECT_NEAR(Input::pressPosition().x, 0.0f, 0.05f);
}

TEST_F(EventTranslatorTest, MouseButtonsKeysTextAndQuit) {
  EventTranslator events(540, 960);
  events.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, 0, SDL_BUTTON_RIGHT));
  // The right button is Input's button 1; the middle one has no counterpart here and must not pass
  // for the left.
  events.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, 0, SDL_BUTTON_MIDDLE));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(100.0f, 200.0f));

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_KP_ENTER;
  events.Translate(key);
  // F5 maps to no key, so it must be passed over and leave the Return from the keypad's Enter in
  // place.
  key.key.keysym.sym = SDLK_F5;
  events.Translate(key);
  EXPECT_TRUE(Input::GetKeyDown(Key::Return));

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL normally ends this text with a zero byte. Without one, reading has to stop at the array's
  // own size, and all of its bytes count as text.
  std::memset(text.text.text, 'x', sizeof text.text.text);  // no terminator at all
  events.Translate(text);
  EXPECT_EQ(Input::inputString().size(), sizeof text.text.text);
  EXPECT_TRUE(events.inputSeen());
  EXPECT_FALSE(events.quitRequested());

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  // Closing the window is enough to ask for quitting, without an SDL_QUIT event, and the request
  // stands until ClearFlags.
  events.Translate(close);
  EXPECT_TRUE(events.quitRequested());
  events.ClearFlags();
  EXPECT_FALSE(events.quitRequested());
}

TEST_F(EventTranslatorTest, KeyMapping) {
  // An empty `key` means that the SDL key is ignored. Several SDL keys may share one: the keypad's
  // digits match the upper row's, and both Shift keys are one.
  struct Case {
    SDL_Keycode sdl;
    std::optional<Key> key;
  };
  // clang-format off
  const Case cases[] = {{SDLK_a, Key::A},           {SDLK_z, Key::Z},
                        {SDLK_0, Key::Digit0},      {SDLK_9, Key::Digit9},
                        {SDLK_KP_0, Key::Digit0},   {SDLK_KP_7, Key::Digit7},
                        {SDLK_RETURN, Key::Return}, {SDLK_BACKSPACE, Key::Backspace},
                        {SDLK_ESCAPE, Key::Escape}, {SDLK_LEFT, Key::LeftArrow},
                        {SDLK_DOWN, Key::DownArrow}, {SDLK_F1, std::nullopt},
                        {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},
                        {SDLK_LCTRL, std::nullopt}};
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sdl));
    EXPECT_EQ(EventTranslator::KeyForSdl(c.sdl), c.key);
  }
}

}  // namespace
}  // namespace engine
