#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

class DeathMenu;

// A mini-game's pause: the pause button (which Esc reaches), P, or the window losing the focus
// stop the game (its time, timers, routines and physics, and so the pet's play), quiet its
// music and effects, and show the pause panel, whose "Resume" goes on where the game stood, the
// sound coming back at the player's volumes, and whose "Quit" is the end panel's quit. Esc or P
// on the panel resume. Once the game is over (its end panel shows) there is nothing to pause,
// and the pause button goes in the frame the panel comes.
class PauseMenu : public engine::Behaviour<PauseMenu> {
 public:
  // The pause panel, hidden while the game runs. Set by the scene.
  engine::Handle<engine::SceneObject> panel;
  // The button that pauses, hidden while paused. Set by the scene.
  engine::Handle<engine::SceneObject> pauseButton;
  // The game's end panel, whose quit the pause panel's "Quit" is. Set by the scene.
  engine::Handle<DeathMenu> deathMenu;

  bool RunsWhilePaused() const override { return true; }
  void Update() override;
  void LateUpdate() override;
  // A pause panel that goes away (the scene ends) leaves no game frozen or silent behind it.
  void OnDisable() override;

  void Pause();
  void Resume();
  // Saves the pet and goes back to the mini-game selection, as the end panel's quit does.
  void Quit();
  bool paused() const;

 private:
  bool GameOver() const;
  // Freezes or frees the game's time, and quiets or restores both volumes with it.
  void Freeze(bool frozen);

  bool frozen_ = false;
};
