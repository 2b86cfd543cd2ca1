#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

// The navigation buttons of a scene. Every scene name is configured by the scene; none has a
// default.
//
// A button's trip: play the click (sound effect 0) -> switch the music where the operation
// says -> wait as long as the click lasts -> save the pet -> load the target. Each tap starts a
// trip of its own; nothing stops a second one. While the grave of a pet that just died is shown
// the buttons do nothing and a trip under way ends before its save: the grave alone leaves,
// for the start menu. A target that is not in the build's scene list
// is not loaded (the engine logs one line naming it) and the player stays where they are.
//
// A scene with such buttons holds the sound-effect player (with the click at entry 0) and the
// pet. Without the player the tap ends with an error line; without the pet the trip ends so,
// just before its load: leaving without saving would lose the pet's state. Without the music
// player (a scene started on its own, as in a test) the music switch is skipped and the trip
// goes on.
//
// Leaving the start menu is at once: when it is created in "Start Menu" and an animal was
// already adopted ("PetSelected" or "CatSelected" stored), it loads the room before anything
// of the start menu starts, so the room's pet does the catch-up for the time away. The forward
// and GoToMain neither click nor save.
class ShopController : public engine::Behaviour<ShopController> {
 public:
  static inline engine::Handle<ShopController> instance;

  std::string shopScene;
  std::string petShopScene;
  // The match-3 board, the runner and the memory game.
  std::string playScene;
  std::string playScene2;
  std::string playScene3;
  std::string mainScene;
  std::string clinicScene;
  std::string gameSelect;
  std::string startScene;

  // Enters the room at once, only from the start menu; elsewhere it does nothing.
  void GoToMain();
  void GoToShop();
  // Also writes "petshop scene" to the log.
  void GoToPetShop();
  void GoToClinic();
  void GoPlay();
  void GoPlay2();
  void GoMemoryGame();
  // Switches to the game-select track first when the main track is set.
  void GameSelect();
  // Switches to the main track first when the game-select track is set.
  void BackToMain();
  // The click alone.
  void ClickSound();

  void Awake() override;

 private:
  void ClickAndLoad(std::string sceneName);
  engine::Routine DelaySceneLoad(std::string sceneName);
};
