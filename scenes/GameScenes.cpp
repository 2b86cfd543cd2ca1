#include "scenes/GameScenes.h"

#include "scenes/ClinicScene.h"
#include "scenes/FoodShopScene.h"
#include "scenes/GameSelectScene.h"
#include "scenes/MainScene.h"
#include "scenes/Match3Scene.h"
#include "scenes/MemoryScene.h"
#include "scenes/PetShopScene.h"
#include "scenes/RunnerScene.h"
#include "scenes/StartMenuScene.h"

// Index order is part of the game: the start menu comes first, and the memory game restarts
// itself by its own index. Each entry is added here when its scene is built.
engine::SceneList GameScenes() {
  // clang-format off
  return {
      {"Start Menu", BuildStartMenu},
      {"Main Scene", BuildMainScene},
      {"Food Shop", BuildFoodShop},
      {"Pet Shop", BuildPetShop},
      {"Clinic", BuildClinic},
      {"Game Select", BuildGameSelect},
      {"Match3", BuildMatch3},
      {"Runner", BuildRunner},
      {"Memory", BuildMemory},
  };
  // clang-format on
}
