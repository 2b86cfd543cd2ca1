#include "pet/MedicineController.h"

#include "kit/PlaySound.h"
#include "pet/PetController.h"
#include "pet/RIPController.h"
#include "platform/store/Prefs.h"

namespace {
constexpr int kHealedSound = 1;
constexpr int kRefusedSound = 2;
}  // namespace

void MedicineController::HealPet() {
  PetController* pet = PetController::instance.get();
  if (!pet || RIPController::Mourning()) return;
  if (pet->money < kHealPrice) {
    PlaySound(kRefusedSound);
    return;
  }
  pet->TakeMoney(kHealPrice);
  pet->_health = "Boa";
  engine::Prefs::DeleteKey("sick");
  pet->SavePet();
  PlaySound(kHealedSound);
}
