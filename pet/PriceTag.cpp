/*
 * Compares coins with the price every frame; having exactly the price is enough.
 */
#include "pet/PriceTag.h"

#include "pet/PetController.h"
#include "platform/view/Button.h"

void PriceTag::Update() {
  const PetController* pet = PetController::instance.get();
  engine::Button* button = GetComponent<engine::Button>();
  if (pet && button) button->cannotAfford = pet->money < price;
}
