/*
 * Fills the farewell line once, at start, from the record of the departed pet, or hides it when
 * there is no record.
 */
#include "pet/FarewellLine.h"

#include <string>

#include "pet/RIPController.h"

void FarewellLine::Start() {
  engine::Text* label = line.get();
  if (!label) return;
  const auto& dead = RIPController::departed;
  engine::SceneObject* shown = panel ? panel.get() : &label->gameObject();
  if (shown) shown->SetActive(dead.has_value());
  if (!dead) return;
  const std::string name = dead->name.empty() ? "Your pet" : dead->name;
  // A count of 1 reads "1 day"; 0 and 2 read "days".
  label->text = name + " has died after " + std::to_string(dead->days) +
                (dead->days == 1 ? " day" : " days") + ". Name a new pet to adopt one.";
}
