/*
 * Update moves between idle, counting while R is held, and waiting for R to be released once the
 * dialog has opened. heldSeconds carries the count, and ShowRing displays it.
 */
#include "pet/RestartConfirm.h"

#include "pet/PetController.h"
#include "platform/core/Time.h"
#include "platform/view/Input.h"
#include "platform/view/InputField.h"

void RestartConfirm::Awake() { instance = self(); }

void RestartConfirm::Start() {
  ShowRing(0.0f);
  if (engine::SceneObject* d = dialog.get()) d->SetActive(false);
}

void RestartConfirm::Update() {
  // Focusing a text field counts as letting go, so it also ends the wait for release.
  const bool held = engine::Input::GetKey(engine::Key::R) && !engine::InputField::focused();
  if (!held) waitForRelease_ = false;
  const engine::SceneObject* asking = dialog.get();
  if (!held || waitForRelease_ || (asking && asking->activeSelf())) {
    heldSeconds = 0.0f;
    ShowRing(0.0f);
    return;
  }
  heldSeconds += engine::Time::delta();
  if (heldSeconds < kHoldSeconds) {
    // Held for 1.5 of the 3 seconds, the ring is at 0.5.
    ShowRing(heldSeconds / kHoldSeconds);
    return;
  }
  heldSeconds = 0.0f;
  // Without this, answering No with R still down would start another count at once.
  waitForRelease_ = true;
  ShowRing(0.0f);
  if (engine::SceneObject* d = dialog.get()) d->SetActive(true);
}

void RestartConfirm::Yes() {
  if (engine::SceneObject* d = dialog.get()) d->SetActive(false);
  if (PetController* pet = PetController::instance.get()) pet->RestartGame();
}

void RestartConfirm::No() {
  if (engine::SceneObject* d = dialog.get()) d->SetActive(false);
}

void RestartConfirm::ShowRing(float fill) {
  if (RingGauge* shown = ring.get()) shown->SetFill(fill);
  if (engine::SceneObject* shown = gauge.get()) shown->SetActive(fill > 0.0f);
}
