#include "shell/ShopController.h"

#include <stdexcept>

#include "kit/AudioManager.h"
#include "pet/RIPController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "shell/MusicClass.h"
#include "shell/SaveThePet.h"

namespace {

AudioManager& Sounds() {
  AudioManager* sounds = AudioManager::instance.get();
  if (!sounds) {
    throw std::logic_error(
        "ShopController: no AudioManager in this scene for the click; add one with entry 0");
  }
  return *sounds;
}

bool InStartMenu(const ShopController& nav) { return engine::ActiveScene().name == nav.startScene; }

}  // namespace

void ShopController::Awake() {
  instance = self();
  // A returning player goes straight to the room, before the start menu's own pet starts:
  // the room's pet then does the catch-up for the time away.
  if (InStartMenu(*this) &&
      (engine::Prefs::HasKey("PetSelected") || engine::Prefs::HasKey("CatSelected"))) {
    engine::LoadScene(mainScene);
  }
}

void ShopController::GoToMain() {
  if (InStartMenu(*this)) engine::LoadScene(mainScene);
}

void ShopController::GoToShop() { ClickAndLoad(shopScene); }

void ShopController::GoToPetShop() {
  if (RIPController::Mourning()) return;
  Sounds().PlaySFX(0);
  engine::Log::Info("petshop scene");
  StartRoutine(DelaySceneLoad(petShopScene));
}

void ShopController::GoToClinic() { ClickAndLoad(clinicScene); }
void ShopController::GoPlay() { ClickAndLoad(playScene); }
void ShopController::GoPlay2() { ClickAndLoad(playScene2); }
void ShopController::GoMemoryGame() { ClickAndLoad(playScene3); }

void ShopController::GameSelect() {
  if (RIPController::Mourning()) return;
  Sounds().PlaySFX(0);
  // The music changes at the tap; the scene when the click has finished.
  MusicClass* music = MusicClass::instance.get();
  if (music && music->IsSet(music->mainMusic)) music->PlayGameSelectMusic();
  StartRoutine(DelaySceneLoad(gameSelect));
}

void ShopController::BackToMain() {
  if (RIPController::Mourning()) return;
  Sounds().PlaySFX(0);
  MusicClass* music = MusicClass::instance.get();
  if (music && music->IsSet(music->gameSelectMusic)) music->PlayMainMusic();
  StartRoutine(DelaySceneLoad(mainScene));
}

void ShopController::ClickSound() { Sounds().PlaySFX(0); }

void ShopController::ClickAndLoad(std::string sceneName) {
  if (RIPController::Mourning()) return;
  Sounds().PlaySFX(0);
  StartRoutine(DelaySceneLoad(std::move(sceneName)));
}

// click (already playing) -> its length in game time -> save the pet -> load; a trip the pet
// died during ends there, leaving the grave to take the player to the start menu
engine::Routine ShopController::DelaySceneLoad(std::string sceneName) {
  co_await engine::Wait(Sounds().ClickSeconds());
  if (RIPController::Mourning()) co_return;
  SaveThePet("ShopController");
  engine::LoadScene(sceneName);
}
