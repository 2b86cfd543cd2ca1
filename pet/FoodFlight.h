#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec2.h"
#include "platform/view/Image.h"

// A food fed from the panel flies from its card to the pet's mouth: the picture leaves the
// control just tapped and reaches the pet's place on the screen in kSeconds, shrinking as it
// goes, then is hidden. A new flight ends the one under way.
class FoodFlight : public engine::Behaviour<FoodFlight> {
 public:
  static inline engine::Handle<FoodFlight> instance;
  static constexpr float kSeconds = 0.45f;

  // The flying picture, on a canvas over the scene's own; hidden when idle. Set by the scene.
  engine::Handle<engine::Image> flyer;

  // Flies `emoji` to the world point `toWorld` (seen through the main camera). Nothing
  // happens in a scene without a flight.
  static void Fly(const std::string& emoji, engine::Vec2 toWorld);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine FlyCo(engine::Vec2 from, engine::Vec2 to);
};
