/*
 * Looks the pet up on each call and throws when there is none, so callers need no null check.
 */
#include "shop/PetOfScene.h"

#include <stdexcept>

#include "pet/PetController.h"

PetController& PetOfScene() {
  PetController* pet = PetController::instance.get();
  if (!pet) throw std::logic_error("this scene has no pet: add the pet life to it");
  return *pet;
}
