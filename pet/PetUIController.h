#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/Image.h"
#include "platform/view/Text.h"

// The status panel: four need bars and four text lines. It keeps only what its lines show; the
// pet pushes its state here every frame. Any link may be left empty by the scene.
class PetUIController : public engine::Behaviour<PetUIController> {
 public:
  static inline engine::Handle<PetUIController> instance;

  // Filled from 0 (empty) to 1 (full): the need divided by 100.
  engine::Handle<engine::Image> foodBar;
  engine::Handle<engine::Image> happinessBar;
  engine::Handle<engine::Image> bathroomBar;
  engine::Handle<engine::Image> energyBar;

  // "Weight: 3.00Kg", "Age: 1d(s)", "Health: ", "Name: Buba".
  engine::Handle<engine::Text> weigthText;
  engine::Handle<engine::Text> ageText;
  engine::Handle<engine::Text> healthText;
  engine::Handle<engine::Text> nameText;

  // Needs on the 0..100 scale. Nothing happens without a food bar; values beyond the scale
  // are passed on and the bars clamp them.
  void UpdateImages(float food, float happiness, int bathroom, float energy);
  // The shown weight grows with age: weigth + min(age, 15) kg, two decimals. The health word
  // is not written here (the face icon shows it).
  void UpdateWeigth(float weigth, int age, const std::string& health, const std::string& name);

  void Awake() override;

 private:
  // What the weight and age lines show now.
  std::optional<float> shownWeigth_;
  std::optional<int> shownAge_;
};
