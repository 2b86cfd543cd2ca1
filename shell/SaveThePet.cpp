/*
 * Saves the shared pet or throws std::logic_error, so a caller's following scene load does not
 * run.
 */
#include "shell/SaveThePet.h"

#include <stdexcept>
#include <string>

#include "pet/PetController.h"

void SaveThePet(const char* who) {
  PetController* pet = PetController::instance.get();
  if (!pet) {
    throw std::logic_error(std::string(who) +
                           ": no PetController in this scene to save; add the pet life to it");
  }
  pet->SavePet();
}
