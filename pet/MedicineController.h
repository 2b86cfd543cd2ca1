#pragma once

#include "platform/core/Component.h"

// The clinic's healing, bound to its heal button.
class MedicineController : public engine::Behaviour<MedicineController> {
 public:
  // Coins one healing costs, charged whether or not the pet is ill.
  static constexpr int kHealPrice = 1000;

  // With enough coins: pays, makes the pet healthy and clears the illness on record. Without:
  // plays the refusal and changes nothing. The coins reach the store with the next save.
  void HealPet();
};
