#include "pet/HealthIconController.h"

#include "pet/PetController.h"

void HealthIconController::Start() { theImg = engine::HandleTo(GetComponent<engine::Image>()); }

void HealthIconController::Update() {
  const PetController* pet = PetController::instance.get();
  engine::Image* image = theImg.get();
  if (!pet || !image) return;
  if (pet->_health == "Boa") {
    image->sprite = happyFace;
  } else if (pet->_health == "Ruim") {
    image->sprite = sadFace;
  }
}
