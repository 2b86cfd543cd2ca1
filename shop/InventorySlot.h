#pragma once

#include "platform/core/Handle.h"
#include "shop/ShopItem.h"

// One line of the inventory: a food record (shared with the catalogue, never copied) and how
// many units of it the player owns. A plain record.
struct InventorySlot {
  engine::Handle<ShopItem> item;
  int amount = 0;

  InventorySlot(engine::Handle<ShopItem> item, int amount);

  // Counts stop at the ends of the int range instead of wrapping round: a hoard that large
  // must not turn into a debt.
  void AddAmount(int value);
  void RemoveAmount();
};
