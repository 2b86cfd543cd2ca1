#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Animator.h"

// The first meeting: the pet arrives in a basket, frozen for a moment. Placed where the
// basket should appear (over the pet); the basket's copy goes under this object.
class FirstMeetBasket : public engine::Behaviour<FirstMeetBasket> {
 public:
  static inline engine::Handle<FirstMeetBasket> instance;

  // Seconds of game time the pet stays frozen under the basket.
  static constexpr float kBasketSeconds = 3.0f;

  // The basket template.
  engine::Handle<engine::SceneObject> basket;

  // Called by the pet's first start in the room. A pet without an animation controller is
  // not frozen, but the basket still shows.
  void BasketAnimation();

  void Awake() override;

 private:
  // freeze the pet → basket shown → 3 s → pet moves again, basket removed.
  engine::Routine BasketCo();

  engine::Handle<engine::Animator> theAnim;
  float normal = 1.0f;
};
