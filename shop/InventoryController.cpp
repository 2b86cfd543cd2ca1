#include "shop/InventoryController.h"

void InventoryController::AddItem(const engine::Handle<ShopItem>& _item, int _amount) {
  ++revision;
  for (InventorySlot& slot : Container) {
    if (slot.item == _item) {
      slot.AddAmount(_amount);
      return;
    }
  }
  Container.emplace_back(_item, _amount);
}

void InventoryController::RemoveItem(const engine::Handle<ShopItem>& _item) {
  ++revision;
  for (InventorySlot& slot : Container) {
    if (slot.item == _item) slot.RemoveAmount();
  }
  // Also clears a slot that some earlier negative addition had already left below 0.
  std::erase_if(Container, [](const InventorySlot& slot) { return slot.amount < 0; });
}
