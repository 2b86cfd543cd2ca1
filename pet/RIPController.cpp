/*
 * RIPAnimation starts a routine that raises the mourning flag, shows grave and epitaph, waits,
 * then loads the start menu. Mourning reads that flag through the shared instance.
 */
#include "pet/RIPController.h"

#include "platform/core/Engine.h"

void RIPController::Awake() { instance = self(); }

bool RIPController::Mourning() {
  const RIPController* rip = instance.get();
  return rip && rip->mourning_;
}

void RIPController::RIPAnimation() { StartRoutine(RIPAnimationCo()); }

engine::Routine RIPController::RIPAnimationCo() {
  mourning_ = true;
  // A handle rather than a pointer, because the copy may be gone once the wait is over.
  engine::Handle<engine::SceneObject> grave;
  if (engine::SceneObject* tmpl = RIP.get()) {
    grave = engine::Instantiate(*tmpl, &gameObject(), true).handle();
  }
  if (engine::Text* words = epitaph.get(); words && departed) {
    // An unnamed pet that lived one day reads "Your pet" above "1 day".
    words->text = (departed->name.empty() ? std::string("Your pet") : departed->name) + "\n" +
                  std::to_string(departed->days) + (departed->days == 1 ? " day" : " days");
    engine::SceneObject* card = epitaphCard.get();
    (card ? card : &words->gameObject())->SetActive(true);
  }
  co_await engine::Wait(kGraveSeconds);
  engine::LoadScene("Start Menu");
  if (engine::SceneObject* shown = grave.get()) engine::Destroy(*shown);
}
