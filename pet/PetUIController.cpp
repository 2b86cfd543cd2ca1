#include "pet/PetUIController.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "pet/GetPetName.h"
#include "platform/core/Utf8.h"

namespace {
// The weight shown grows with the pet for its first fortnight.
constexpr int kAgeWeightCapDays = 15;

void Fill(const engine::Handle<engine::Image>& bar, float need) {
  if (engine::Image* image = bar.get()) image->SetFillAmount(need / 100.0f);
}

// The pet pushes every frame: the label's own buffer is reused, so nothing is allocated once
// it has grown to the line's length.
void Show(const engine::Handle<engine::Text>& label, std::string_view head,
          std::string_view tail = {}) {
  if (engine::Text* t = label.get()) t->text.assign(head).append(tail);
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
  // The weight and age rarely change: their lines are formatted only when they do.
  char line[48];
  if (weigthText.get() && shownWeigth_ != shown) {
    std::snprintf(line, sizeof line, "Weight: %.2fKg", shown);
    Show(weigthText, line);
    shownWeigth_ = shown;
  }
  if (ageText.get() && shownAge_ != age) {
    std::snprintf(line, sizeof line, "Age: %dd(s)", age);
    Show(ageText, line);
    shownAge_ = age;
  }
  Show(healthText, "Health: ");
  // A name from a damaged or edited store can be any length: the line shows what the name
  // field could have taken.
  Show(nameText, "Name: ", engine::Utf8Prefix(name, GetPetName::kNameLetters));
}
