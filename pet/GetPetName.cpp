/*
 * Checks the name field every frame and copies its text to petName on a confirmation, while the
 * end-of-edit handler writes the name straight to the pet and saves it.
 */
#include "pet/GetPetName.h"

#include "pet/PetController.h"
#include "platform/view/Input.h"

void GetPetName::Awake() { instance = self(); }

void GetPetName::Start() { mobileKeys = petNameInput; }

void GetPetName::Update() {
  const engine::InputField* field = petNameInput.get();
  if (!field) return;
  if (field->isFocused() && !field->text().empty() && engine::Input::GetKey(engine::Key::Return)) {
    petName = field->text();
  }
  const engine::InputField* keys = mobileKeys.get();
  // An empty field never replaces a name confirmed earlier.
  if (!field->text().empty() && keys &&
      keys->keyboard().status() == engine::TouchScreenKeyboard::Status::Done) {
    petName = field->text();
  }
}

void GetPetName::GetName(const std::string& name) {
  PetController* pet = PetController::instance.get();
  if (!pet) return;
  pet->_name = name;
  pet->SavePet();
}
