#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

// On the coin template (with a trigger collider): the runner pet ("Player") touching it plays
// the coin sound, pays `coinsToGive` into the pet's money and the run's score, and hands the
// coin back to the object pool for a later platform. Anything else passes through it.
class PickupCoins : public engine::Behaviour<PickupCoins> {
 public:
  // Coins per pickup, added to the score and to the pet's money.
  int coinsToGive = 0;

  void OnTriggerEnter(engine::Collider& other) override;
};
