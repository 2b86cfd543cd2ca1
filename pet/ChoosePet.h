#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Image.h"

// Adoption, and showing the adopted animal in every scene that draws the pet.
//
// The animals of each kind are hidden objects; the one adopted is shown. "PetSelected" holds
// the index of an animal of the pet kind, "CatSelected" one of the cat kind; where both exist
// the pet kind is shown. Before any adoption the first cat is shown.
//
// If the player never confirmed the name (typed it without Return or a tap away), the pet is
// named after the text in the field, which is what the player sees.
class ChoosePet : public engine::Behaviour<ChoosePet> {
 public:
  static inline engine::Handle<ChoosePet> instance;

  // Shown right after an adoption.
  engine::Handle<engine::Image> loadingScreen;
  std::vector<engine::Handle<engine::SceneObject>> pets;
  std::vector<engine::Handle<engine::SceneObject>> cats;

  // The adoption buttons. With an empty name the start menu starts over.
  void ChoosePetTemplate();
  void ChooseCatTemplate();

  void Awake() override;
  void Start() override;

 private:
  void Adopt(const std::vector<engine::Handle<engine::SceneObject>>& animals, std::string_view key,
             bool catKind);
};
