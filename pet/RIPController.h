#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Text.h"

// The pet's death: shows the grave for a few seconds, then returns to the start menu. Lives on
// an object of its own, which stays shown while the dead pet's object is hidden.
class RIPController : public engine::Behaviour<RIPController> {
 public:
  static inline engine::Handle<RIPController> instance;

  // The grave template; its copy is placed under this component's object.
  engine::Handle<engine::SceneObject> RIP;
  // The grave's words, the pet's name and the days it lived; shown with the grave. Set by the
  // scene, hidden until then.
  engine::Handle<engine::Text> epitaph;
  // What is shown with the words (a stone behind them); the words' own object when unset.
  engine::Handle<engine::SceneObject> epitaphCard;

  // The pet that died last in this run, for its grave, the panel beside it and the start menu
  // after it. Kept in memory only: the store has just been emptied.
  struct Departed {
    std::string name;
    int days = 0;
    float weigth = 0.0f;
    float hunger = 0.0f;
    float happiness = 0.0f;
    int bathroom = 0;
    float energy = 0.0f;
    int money = 0;
  };
  static inline std::optional<Departed> departed;

  // Seconds the grave is shown before the start menu loads.
  static constexpr float kGraveSeconds = 3.0f;

  // True from a death until the start menu loads. The dead pet's scene then takes no care and
  // no trips: anything saved now would land in the wiped store and the start menu, where the
  // next adoption begins, would never come.
  static bool Mourning();

  // Starts the death routine; for a button or an animation event.
  void RIPAnimation();
  // grave shown → 3 s → "Start Menu" loads, grave removed.
  engine::Routine RIPAnimationCo();

  void Awake() override;

 private:
  bool mourning_ = false;
};
