/*
 * Polls the pet every frame to show or hide the illness banner, and rebuilds its line while it is
 * shown.
 */
#include "pet/IllBanner.h"

#include <string>

#include "pet/PetController.h"

void IllBanner::Start() {
  if (engine::SceneObject* b = banner.get()) b->SetActive(false);
}

void IllBanner::Update() {
  engine::SceneObject* b = banner.get();
  const PetController* pet = PetController::instance.get();
  if (!b || !pet) return;
  // RestartGame hides a dead pet but leaves _health as it was, so the banner also needs the pet to
  // be active.
  const bool ill = pet->_health == "Ruim" && pet->gameObject().activeInHierarchy();
  if (b->activeSelf() != ill) b->SetActive(ill);
  if (!ill) return;
  const int left = pet->DaysLeftToHeal();
  std::string text = (pet->_name.empty() ? std::string("Your pet") : pet->_name) +
                     " is ill: heal it at the clinic";
  if (left > 0) text += " within " + std::to_string(left) + (left == 1 ? " day" : " days");
  engine::Text* label = line.get();
  if (label && label->text != text) label->text = std::move(text);
}
