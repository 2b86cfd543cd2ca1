#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "shop/ShopItem.h"

// The catalogue that saved food is restored from: every food the save file may name. A data
// asset, like ShopItem.
class ItemDatabase : public engine::Behaviour<ItemDatabase> {
 public:
  std::vector<engine::Handle<ShopItem>> items;

  // The first record whose `name` is exactly `iteName` (case counts, nothing trimmed), or an
  // empty handle.
  engine::Handle<ShopItem> GetItem(std::string_view iteName) const;
};
