/*
 * Freezes the pet by setting its animator's speed to 0, shows a copy of the basket, and after the
 * wait undoes both.
 */
#include "pet/FirstMeetBasket.h"

#include "pet/PetController.h"
#include "platform/core/Engine.h"

void FirstMeetBasket::Awake() { instance = self(); }

void FirstMeetBasket::BasketAnimation() {
  const PetController* pet = PetController::instance.get();
  theAnim = pet ? engine::HandleTo(pet->gameObject().GetComponent<engine::Animator>())
                : engine::Handle<engine::Animator>();
  // Read before the routine sets the speed to 0, so the pet gets its own speed back.
  if (const engine::Animator* anim = theAnim.get()) normal = anim->speed;
  StartRoutine(BasketCo());
}

engine::Routine FirstMeetBasket::BasketCo() {
  if (engine::Animator* anim = theAnim.get()) anim->speed = 0.0f;
  engine::Handle<engine::SceneObject> shown;
  if (const engine::SceneObject* tmpl = basket.get()) {
    shown = engine::Instantiate(*tmpl, &gameObject(), true).handle();
  }
  co_await engine::Wait(kBasketSeconds);
  // Both handles are asked again after the wait, as either object may be gone by then.
  if (engine::Animator* anim = theAnim.get()) anim->speed = normal;
  if (engine::SceneObject* copy = shown.get()) engine::Destroy(*copy);
}
