#include "pet/PetUIController.h"

#include <algorithm>
#include <cstdio>

namespace {
// The weight shown grows with the pet for its first fortnight.
constexpr int kAgeWeightCapDays = 15;

void Fill(const engine::Handle<engine::Image>& bar, float need) {
  if (engine::Image* image = bar.get()) image->SetFillAmount(need / 100.0f);
}

void Show(const engine::Handle<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.get()) t->text = std::move(text);
}
}  // namespace

void PetUIController::Awake() { instance = self(); }

void PetUIController::UpdateImages(float food, float happiness, int bathroom, float energy) {
  if (!foodBar) return;
  Fill(foodBar, food);
  Fill(happinessBar, happiness);
  Fill(bathroomBar, static_cast<float>(bathroom));
  Fill(energyBar, energy);
}

void PetUIController::UpdateWeigth(float weigth, int age, const std::string& /*health*/,
                                   const std::string& name) {
  const float shown = weigth + static_cast<float>(std::min(age, kAgeWeightCapDays));
  char kilograms[32];
  std::snprintf(kilograms, sizeof kilograms, "%.2f", shown);
  Show(weigthText, "Weight: " + std::string(kilograms) + "Kg");
  Show(ageText, "Age: " + std::to_string(age) + "d(s)");
  Show(healthText, "Health: ");
  Show(nameText, "Name: " + name);
}
