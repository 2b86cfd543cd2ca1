/*
 * Sells one healing: checks the coins, then takes the price, resets the health word and saves.
 */
#include "pet/MedicineController.h"

#include "kit/PlaySound.h"
#include "kit/SceneSounds.h"
#include "pet/FloatingNote.h"
#include "pet/PetController.h"
#include "pet/RIPController.h"
#include "platform/store/Prefs.h"

void MedicineController::HealPet() {
  PetController* pet = PetController::instance.get();
  // A death has already wiped the store, and SavePet here would write a pet back into it.
  if (!pet || RIPController::Mourning()) return;
  if (pet->money < kHealPrice) {
    PlaySound(ShopSounds::kTooPoor);
    FloatingNote::Refuse(kNotEnoughCoins);
    return;
  }
  pet->TakeMoney(kHealPrice);
  pet->_health = "Boa";
  engine::Prefs::DeleteKey("sick");
  pet->SavePet();
  PlaySound(ShopSounds::kPaid);
}
