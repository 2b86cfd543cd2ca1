#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "shop/InventorySlot.h"
#include "shop/ShopItem.h"

// The player's food: one slot per kind, in the order the kinds were first added. A data asset,
// like ShopItem: the one inventory of the run, which the pet, the savers and the panels all
// refer to, so its contents outlive scene changes in memory (the save file carries them across
// runs).
//
// Slots are matched by record (the same asset), never by name. A slot that falls to 0 stays;
// only one that falls below 0 is taken out.
class InventoryController : public engine::Behaviour<InventoryController> {
 public:
  std::vector<InventorySlot> Container;
  // Counts the changes AddItem and RemoveItem made, and the count the save file holds, so the
  // file is written in the frame of every change (InventorySaver).
  int revision = 0;
  int savedRevision = 0;

  // Adds `_amount` units (0 or negative taken as they are) to the record's slot, or appends a
  // new slot at the end when the record has none.
  void AddItem(const engine::Handle<ShopItem>& _item, int _amount);
  // Takes one unit from the record's slot; a slot left below 0 is taken out.
  void RemoveItem(const engine::Handle<ShopItem>& _item);
};
