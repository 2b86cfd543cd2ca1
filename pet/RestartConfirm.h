#pragma once

#include "pet/RingGauge.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

// The restart key asks before it gives the pet up: one key must not wipe the pet, its coins
// and its best scores by accident. Holding R fills `ring` over kHoldSeconds; then `dialog`
// asks, and only its Yes restarts (RestartGame of the pet). Letting go of R early, or No,
// changes nothing. While a name is being typed an "r" is a letter and fills nothing.
class RestartConfirm : public engine::Behaviour<RestartConfirm> {
 public:
  // Seconds of game time R must be held before the dialog asks.
  static constexpr float kHoldSeconds = 3.0f;
  static inline engine::Handle<RestartConfirm> instance;

  // Shown while R is held, with `ring` in it filled from 0 to 1 over kHoldSeconds. Set by the
  // scene.
  engine::Handle<engine::SceneObject> gauge;
  engine::Handle<RingGauge> ring;
  // The question with its Yes and No buttons, bound to Yes and No. Set by the scene.
  engine::Handle<engine::SceneObject> dialog;
  // Seconds R has been held in this hold.
  float heldSeconds = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Hides the dialog and gives the pet up, as its death would.
  void Yes();
  // Hides the dialog; the pet lives on.
  void No();

 private:
  void ShowRing(float fill);

  // The dialog opened during this hold: the key must be let go before a new hold counts.
  bool waitForRelease_ = false;
};
