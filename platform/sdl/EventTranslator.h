#pragma once

#include <cstdint>
#include <optional>

#include "platform/view/Key.h"

union SDL_Event;

namespace engine {

// Turns SDL events into the Input feed, before the frame that reads them. Main thread.
//  - mouse buttons (left = 0, right = 1) and motion, in canvas pixels: SDL hands them over
//    already mapped through the renderer's logical size;
//  - touch: the first finger down is the primary pointer until it lifts; finger positions are
//    fractions of the window, mapped through Letterbox::Fit of the window size. SDL also sends
//    a mouse event for each touch: those are dropped so a tap counts once;
//  - keys SDL has a Key for; typed text;
//  - window close and quit ask the app to quit; a resize, an exposure or lost textures ask
//    for a redraw; losing the focus is fed to Input; minimising is told to the loop.
// SDL text input stays off (no IME window, no text events) except while a text field wants it.
class EventTranslator {
 public:
  // The window's size in window coordinates, what finger positions are fractions of.
  EventTranslator(int windowWidth, int windowHeight);

  // Feeds one event. Safe on any event struct; unknown kinds are ignored.
  void Translate(const SDL_Event& event);
  // Turns SDL text input on or off as the focused text field wants, then translates every
  // waiting event.
  void Pump();

  // What the events since the last ClearFlags asked for.
  bool quitRequested() const { return quit_; }
  bool inputSeen() const { return input_; }
  bool redrawWanted() const { return redraw_; }
  // The renderer lost its textures (a GPU reset): the caches must be dropped.
  bool texturesLost() const { return texturesLost_; }
  // The window was minimised: the desktop's app pause.
  bool minimised() const { return minimised_; }
  // The window came back (restored, maximised or given the focus).
  bool restored() const { return restored_; }
  void ClearFlags();

  static std::optional<Key> KeyForSdl(int32_t sdlKeycode);

 private:
  void Finger(const SDL_Event& event);

  int windowWidth_;
  int windowHeight_;
  std::optional<int64_t> primaryFinger_;
  bool quit_ = false;
  bool input_ = false;
  bool redraw_ = false;
  bool texturesLost_ = false;
  bool minimised_ = false;
  bool restored_ = false;
};

}  // namespace engine
