/*
 * Holds one food's count, with removal expressed as adding -1 so both share the clamping.
 */
#include "shop/InventorySlot.h"

#include <limits>
#include <utility>

InventorySlot::InventorySlot(engine::Handle<ShopItem> item, int amount)
    : item(std::move(item)), amount(amount) {}

void InventorySlot::AddAmount(int value) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Compares against the remaining room because the sum itself could overflow: at kMax - 2, adding
  // 5 gives kMax.
  if (value > 0 && amount > kMax - value) {
    amount = kMax;
  } else if (value < 0 && amount < kMin - value) {
    amount = kMin;
  } else {
    amount += value;
  }
}

void InventorySlot::RemoveAmount() { AddAmount(-1); }
