#pragma once

#include <functional>
#include <optional>

#include "platform/core/Handle.h"

// Where the game timer and the timed mini-game it ends meet, so neither mini-game's folder
// includes the other's: the game in play says where its score is read, and the timer says
// whether the time is up. Each side is held through a handle, so what a closed scene left
// behind reads as absent. Main thread only.
class TimedGame {
 public:
  // The game in play: its score is the field `score` of `game`.
  template <class Game>
  static void HoldScore(const engine::Handle<Game>& game, int Game::*score) {
    score_ = [game, score]() -> std::optional<int> {
      if (const Game* held = game.get()) return held->*score;
      return std::nullopt;
    };
  }
  // The scene's game timer: the time is up while its field `timeUp` is true.
  template <class Timer>
  static void HoldTimer(const engine::Handle<Timer>& timer, bool Timer::*timeUp) {
    timeUp_ = [timer, timeUp] {
      const Timer* held = timer.get();
      return held && held->*timeUp;
    };
  }

  // The score of the game in play; none when no timed game of a live scene holds one.
  static std::optional<int> Score();
  // The scene's game timer has run out; false when no timer lives.
  static bool TimeIsUp();

 private:
  static inline std::function<std::optional<int>()> score_;
  static inline std::function<bool()> timeUp_;
};
