#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

// The end panel of a mini-game: hidden while a game runs, shown with the result when it ends,
// carrying the restart and quit buttons.
//
// RestartGame restarts the runner's run. The runner's game manager lives in a folder above
// this one, so the panel does not name it: the runner scene's builder sets `restartRun` to
// call Reset on the game manager's shared instance. Only the runner binds its restart button
// to RestartGame (the other mini-games bind theirs to their own restarts); without an action
// it does nothing.
class DeathMenu : public engine::Behaviour<DeathMenu> {
 public:
  // The scene QuitGame returns to: the mini-game selection, "Game Select".
  std::string gameSelect;
  // What RestartGame does; set by the runner scene. Empty elsewhere.
  std::function<void()> restartRun;
  // The preferences key of the game's best score. When the panel shows, it sounds the
  // scene's "best" cue if the best rose during the game just ended, else its "end" cue.
  // Set by the scene, which also calls NoteBest as the first game starts.
  std::string bestKey;

  // Remembers the best score as a game starts; the panel calls it again as it hides for the
  // next game.
  void NoteBest();
  void OnEnable() override;
  void OnDisable() override;

  void RestartGame();
  // Saves the pet, then loads `gameSelect` at once: no click, no wait, no music change.
  void QuitGame();

 private:
  int BestNow() const;
  int bestAtStart_ = 0;
};
