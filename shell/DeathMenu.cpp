/*
 * Compares the stored best with the one noted earlier to choose the panel's sound, and carries out
 * its restart and quit buttons.
 */
#include "shell/DeathMenu.h"

#include "kit/PlaySound.h"
#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"
#include "shell/SaveThePet.h"

int DeathMenu::BestNow() const {
  // An empty key or a score not stored yet counts as 0.
  return !bestKey.empty() && engine::Prefs::HasKey(bestKey) ? engine::Prefs::GetInt(bestKey) : 0;
}

void DeathMenu::NoteBest() { bestAtStart_ = BestNow(); }

void DeathMenu::OnEnable() { PlayCue(BestNow() > bestAtStart_ ? "best" : "end"); }

void DeathMenu::OnDisable() { NoteBest(); }

void DeathMenu::RestartGame() {
  if (restartRun) restartRun();
}

void DeathMenu::QuitGame() {
  // Must come before the load: it throws when there is no pet, and the scene is then not left.
  SaveThePet("DeathMenu");
  engine::LoadScene(gameSelect);
}
