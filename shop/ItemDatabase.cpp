/*
 * Searches the list in order, passing over empty handles and nameless records.
 */
#include "shop/ItemDatabase.h"

engine::Handle<ShopItem> ItemDatabase::GetItem(std::string_view iteName) const {
  for (const engine::Handle<ShopItem>& item : items) {
    if (item && item->name == iteName) return item;
  }
  return {};
}
