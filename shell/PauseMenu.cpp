#include "shell/PauseMenu.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/view/Input.h"
#include "shell/DeathMenu.h"

namespace {

// Esc reaches the pause button and "Resume" as the scene's way out (the keyboard's focus).
bool PauseKeyPressed() { return engine::Input::GetKeyDown(engine::Key::P); }

}  // namespace

void PauseMenu::Update() {
  if (paused()) {
    if (PauseKeyPressed()) Resume();
    return;
  }
  if (PauseKeyPressed() || engine::Input::focusLost()) Pause();
}

void PauseMenu::LateUpdate() {
  if (paused()) return;
  // A game that is over has nothing to pause: its end panel is the way out. Checked after the
  // routines, where a countdown shows the panel, so the button is never over it for a frame.
  if (engine::SceneObject* b = pauseButton.get()) b->SetActive(!GameOver());
}

void PauseMenu::OnDisable() { Freeze(false); }

void PauseMenu::Pause() {
  if (paused() || GameOver()) return;
  Freeze(true);
  if (engine::SceneObject* p = panel.get()) p->SetActive(true);
  if (engine::SceneObject* b = pauseButton.get()) b->SetActive(false);
}

void PauseMenu::Resume() {
  if (!paused()) return;
  Freeze(false);
  if (engine::SceneObject* p = panel.get()) p->SetActive(false);
  if (engine::SceneObject* b = pauseButton.get()) b->SetActive(true);
}

void PauseMenu::Freeze(bool frozen) {
  if (frozen == frozen_) return;
  frozen_ = frozen;
  engine::SetGamePaused(frozen);
  // The sources, which run while paused, follow at the end of this frame.
  engine::Mixer::SetQuieted(frozen);
}

void PauseMenu::Quit() {
  if (DeathMenu* menu = deathMenu.get()) menu->QuitGame();
}

bool PauseMenu::paused() const {
  const engine::SceneObject* p = panel.get();
  return engine::GamePaused() && p && p->activeSelf();
}

bool PauseMenu::GameOver() const {
  const DeathMenu* menu = deathMenu.get();
  return menu && menu->gameObject().activeInHierarchy();
}
