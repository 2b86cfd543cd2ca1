#include "shell/DeathMenu.h"

#include "platform/core/Engine.h"
#include "shell/SaveThePet.h"

void DeathMenu::RestartGame() {
  if (restartRun) restartRun();
}

void DeathMenu::QuitGame() {
  SaveThePet("DeathMenu");
  engine::LoadScene(gameSelect);
}
