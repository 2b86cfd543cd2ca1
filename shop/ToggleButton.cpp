#include "shop/ToggleButton.h"

#include <cassert>

void ToggleButton::ButtonToggle() {
  assert(foodInventory && "ToggleButton: set `foodInventory` to the panel");
  foodInventory->SetActive(!foodInventory->activeInHierarchy());
}
