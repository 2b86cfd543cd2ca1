#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "runner/PlatformDestroyer.h"
#include "runner/PlayPetController.h"
#include "shell/DeathMenu.h"

// The runner's run cycle: running (pet shown, end panel hidden) -> a "killbox" touch ends
// the run (RestartGame) -> ended (pet hidden, end panel shown) -> the end panel's restart
// (Reset) -> running again from the start points.
//
// Reset clears the world: every shown object carrying a PlatformDestroyer (platforms, coins,
// spikes) is handed back to the object pool, so the platforms laid anew reuse them rather
// than leaving hidden copies behind in the scene.
class GameManager : public engine::Behaviour<GameManager> {
 public:
  static inline engine::Handle<GameManager> instance;

  // The platform generator's object.
  engine::Handle<engine::SceneObject> platformGenerator;
  // World positions recorded when first active.
  engine::Vec2 platformStartPoint{};
  engine::Handle<PlayPetController> littleDog;
  engine::Vec2 dogStartPoint{};
  // What the last Reset cleared.
  std::vector<engine::Handle<PlatformDestroyer>> platformList;
  engine::Handle<DeathMenu> theDeathScreen;

  // Run end: hides the pet, shows the end panel.
  void RestartGame();
  // Restart from the end panel: clears the world, pet and generator back to their starts.
  void Reset();

  void Awake() override;
  void Start() override;

 private:
  void ShowDeathScreen(bool shown);
};
