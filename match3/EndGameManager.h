#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Text.h"

// The game timer of a mini-game with a time limit (the match-three board and the memory game).
//
// Counts `counterValue` whole seconds down, one every second of play (a long frame takes off
// one second only, the overshoot is dropped), and at zero ends the game: `endGame` is raised,
// which refuses further swipes, and the end panel `theDeathScreen` is shown with the result
// "<score>$" of whichever game is alive in the scene (the timed game's score, as it holds it
// out through `TimedGame`, into `pointsText`; the match-three score into `matchScore`, which is
// also written to the log). Games that stop at the time-up read it through `TimedGame` too.
// A `counterValue` of 0 or less never ends.
//
// The timer does not stop the board: a cascade running at the end finishes and still pays.
//
// In the memory game the countdown display decides: the game ends in the frame in which it
// first reads 0:0.
//
// Restart controls of the end panel: `RestartGame` (match-three: re-deal the board in place)
// and `RestartMemoryGame` (reload the scene afresh by its build position).
class EndGameManager : public engine::Behaviour<EndGameManager> {
 public:
  static inline engine::Handle<EndGameManager> instance;

  // The end panel's object; hidden during play, shown when the time is up.
  engine::Handle<engine::SceneObject> theDeathScreen;
  // Length of a game, whole seconds; set in the scene.
  int counterValue = 60;
  // Seconds left.
  int currentCounterValue = 0;
  // The time is up; read by the pieces, which then refuse swipes.
  bool endGame = false;
  // Result line of the memory game ("<score>$").
  engine::Handle<engine::Text> pointsText;
  // Result line of the match-three game ("<score>$").
  engine::Handle<engine::Text> matchScore;

  // Takes one second off; at zero ends the game and fills the result lines.
  void DecreaseCounterValue();
  // A new match-three game in the same scene: panel hidden, board re-dealt, full time again,
  // score 0 (the best score stays), countdown display back to a full minute.
  void RestartGame();
  // Reloads the active scene by its build position; everything in it starts afresh.
  void RestartMemoryGame();

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // Seconds of play left until the next whole second is taken off.
  float timerSeconds = 1.0f;
};
