#pragma once

// Whether the player may move pieces on the match-three board.
enum class GameState {
  // A swap or a clearing cascade is running; swipes are ignored.
  wait = 0,
  // The player may swipe.
  move = 1,
};
