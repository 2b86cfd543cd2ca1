#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Animator.h"

// Poops in the room: spawned when the pet soils it, cleaned away by a tap, avoided by taking
// the pet to the toilet in time. "Poop" remembers only whether one lies there (1 or 0), so a
// room entered with a poop on record shows exactly one, however many lay there before.
//
// Poops are copies of `poop` handed out by the object pool and tagged "poop"; any tapped
// object with that tag counts as one.
class PoopController : public engine::Behaviour<PoopController> {
 public:
  static inline engine::Handle<PoopController> instance;

  // The poop template; made to survive scene changes when this component is created.
  engine::Handle<engine::SceneObject> poop;
  // Where a poop is placed (its position; the rotation is the template's own).
  engine::Handle<engine::SceneObject> poopLocation;
  // Plays the "Fade" trigger when the pet goes to the toilet.
  engine::Handle<engine::Animator> theAnim;

  // A poop at poopLocation. The caller records it in "Poop".
  void SpawnPoop();
  // The toilet button: a pet that needs to go (bathroom below 80) goes; one that does not
  // refuses with its own voice.
  void GoPoop();

  void Awake() override;
  void Start() override;
  // A tap on a poop cleans it away.
  void Update() override;
};
