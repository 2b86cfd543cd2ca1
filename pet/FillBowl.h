#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Sprite.h"
#include "platform/view/SpriteRenderer.h"

// The water bowl in the room. A tap on the empty bowl fills it; the catch-up empties it after
// an hour or more away. "FullBowl" remembers a filling across scenes (nothing ever writes it
// back to 0: emptying is only what the bowl shows for this visit).
//
// The bowl takes its look from "FullBowl" when it is created rather than when it starts, so
// that the pet's catch-up, which may start before or after it, always has the last word.
class FillBowl : public engine::Behaviour<FillBowl> {
 public:
  static inline engine::Handle<FillBowl> instance;

  // The empty bowl and the bowl full of water.
  engine::Sprite bowl;
  engine::Sprite bowlWater;
  // Drawn over the bowl while it shows `bowlWater` (the water standing in it), hidden while it
  // shows `bowl`, so a full bowl never looks like an empty one. Optional; set by the scene.
  engine::Handle<engine::SceneObject> water;

  // Shows the empty bowl.
  void EmptyBowl();

  void Awake() override;
  void Update() override;

 private:
  // Puts `look` on the bowl, and the water in it with the full one.
  void Show(const engine::Sprite& look);

  // The sprite display on the bowl's own object.
  engine::Handle<engine::SpriteRenderer> theSR;
};
