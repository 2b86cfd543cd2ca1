/*
 * Flips the bound panel between shown and hidden, with a sound each time.
 */
#include "shop/ToggleButton.h"

#include <cassert>

#include "kit/PlaySound.h"

void ToggleButton::ButtonToggle() {
  assert(foodInventory && "ToggleButton: set `foodInventory` to the panel");
  foodInventory->SetActive(!foodInventory->activeInHierarchy());
  PlayCue("toggle");
}
