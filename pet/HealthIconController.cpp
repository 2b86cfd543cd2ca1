#include "pet/HealthIconController.h"

#include "pet/PetController.h"
#include "pet/RIPController.h"

namespace {
// Only a change of face is written: the look is checked every frame.
void ShowFace(engine::Image& image, const engine::Sprite& face) {
  if (!image.sprite || !(*image.sprite == face)) image.sprite = face;
}
}  // namespace

void HealthIconController::Start() { theImg = engine::HandleTo(GetComponent<engine::Image>()); }

void HealthIconController::Update() {
  const PetController* pet = PetController::instance.get();
  engine::Image* image = theImg.get();
  if (!pet || !image) return;
  // Beside the grave the face is the dead pet's, whatever the emptied store loaded.
  if (RIPController::Mourning()) {
    ShowFace(*image, sadFace);
  } else if (pet->_health == "Boa") {
    ShowFace(*image, happyFace);
  } else if (pet->_health == "Ruim") {
    ShowFace(*image, sadFace);
  }
}
