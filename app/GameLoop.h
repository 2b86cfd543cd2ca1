#pragma once

#include <chrono>
#include <limits>
#include <memory>

#include "app/GameApp.h"

// One pass of the game's window loop, shared by the desktop (which waits between passes) and
// the page (where the browser calls a pass each animation frame). Owns the window, its
// drawing, the event feed and the sound device; one app runs in it at a time, and a fresh
// one may follow (after the window was minimised, or the page hidden).
class GameLoop {
 public:
  // How a pass ended.
  enum class Pass {
    Running,
    // The app quit (the window was closed, or the game asked to).
    Quit,
    // The window was minimised: the app was paused, which saves and ends it.
    Minimised,
  };

  GameLoop();
  ~GameLoop();
  GameLoop(const GameLoop&) = delete;
  GameLoop& operator=(const GameLoop&) = delete;

  // Opens the window and shows the launch screen; false (with one line on standard error)
  // when there is no display or no window.
  bool Open();
  // Starts `app` and draws its first frame. The app stays in use until Forget or a pass that
  // ends it.
  void Start(GameApp& app);
  // One pass: the first time, the sound device opens; then events, frame, collect, draw,
  // present.
  Pass Step();
  // The app is going away (the page was hidden): the loop no longer touches it.
  void Forget();
  // Sleeps until the next pass is due or an event arrives (the desktop; the page's passes
  // come from the browser).
  void WaitForNextPass();
  // Waits for the minimised window to come back; false when it is closed instead.
  bool WaitUntilRestored();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  int waitMs_ = 0;
  std::chrono::steady_clock::time_point last_;
  // Game time of the world's next timed step, as it stood after the last pass.
  double nextStep_ = std::numeric_limits<double>::infinity();
};
