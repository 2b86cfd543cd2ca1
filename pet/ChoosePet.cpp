/*
 * Keeps the adopted animal as an index under one of two store keys and turns that index into a
 * visible object. At scene start the stored index picks which hidden object to activate. The two
 * buttons share one routine, which either shows the animal already stored for that kind or draws
 * one at random, names and saves the pet, and then records the index.
 */
#include "pet/ChoosePet.h"

#include "pet/GetPetName.h"
#include "pet/PetController.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"

namespace {
constexpr const char* kPetKey = "PetSelected";
constexpr const char* kCatKey = "CatSelected";
// A cat starts lighter than the pet kind's stored default.
constexpr float kCatWeigth = 2.0f;

// An index outside the list, such as a stored one past its end, shows nothing.
void ShowAnimal(const std::vector<engine::Handle<engine::SceneObject>>& animals, int index) {
  if (index < 0 || index >= static_cast<int>(animals.size())) return;
  if (engine::SceneObject* animal = animals[index].get()) animal->SetActive(true);
}
}  // namespace

void ChoosePet::Awake() { instance = self(); }

void ChoosePet::Start() {
  if (engine::Prefs::HasKey(kPetKey)) {
    ShowAnimal(pets, engine::Prefs::GetInt(kPetKey));
  } else {
    ShowAnimal(cats, engine::Prefs::GetInt(kCatKey));
  }
}

void ChoosePet::ChoosePetTemplate() { Adopt(pets, kPetKey, false); }

void ChoosePet::ChooseCatTemplate() { Adopt(cats, kCatKey, true); }

void ChoosePet::Adopt(const std::vector<engine::Handle<engine::SceneObject>>& animals,
                      std::string_view key, bool catKind) {
  const GetPetName* names = GetPetName::instance.get();
  const engine::InputField* field = names ? names->petNameInput.get() : nullptr;
  if (!field || field->text().empty()) {
    engine::LoadScene(engine::ActiveScene().name);
    return;
  }
  // A kind already adopted keeps its animal: nothing is drawn, renamed or saved.
  if (engine::Prefs::HasKey(key)) {
    ShowAnimal(animals, engine::Prefs::GetInt(key));
    return;
  }
  if (engine::Image* screen = loadingScreen.get()) screen->gameObject().SetActive(true);
  const int index = engine::Random::Range(0, static_cast<int>(animals.size()));
  ShowAnimal(animals, index);
  if (PetController* pet = PetController::instance.get()) {
    pet->_name = names->petName.empty() ? field->text() : names->petName;
    if (catKind) pet->_weigth = kCatWeigth;
    pet->SavePet();
  }
  // Stored even when there is no pet controller to name.
  engine::Prefs::SetInt(key, index);
}
