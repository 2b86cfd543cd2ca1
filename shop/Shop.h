#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "shop/ShopItem.h"

// The food shop's list: one row per food on sale, and buying one unit per tap with the pet's
// coins. The rows are built once, when the shop first becomes active.
//
// A row is a copy of `shopItemTemplate` named after its food: child 0 an image (the food's
// picture), child 1 a label ("$:" and the cost text, unchanged), child 2 the buy button; a
// template with more children gets the food's name on child 3 and what it fills and how many
// are owned on child 4. A buy button whose price is more than the pet's coins looks so (it
// still answers, with the refusal).
//
// Buying: the cost text turned into a number (a cost that is not a whole number logs an error
// and buys nothing, silently); with fewer coins than that, the refusal sound; else one unit into
// the pet's inventory, the coins taken and the bought sound. All or nothing: the food file is
// written first, then the coins are committed; when either cannot be stored (a full disk) the
// food file and the coins are put back as they were, the refusal sound plays and one error line
// says why. A purchase that sounded bought is on disk whole; "+1" with the food's picture
// floats up from its row and coins fly from the row to the coin box.
class Shop : public engine::Behaviour<Shop> {
 public:
  // Set by the scene, in display order.
  std::vector<engine::Handle<ShopItem>> shopItem;
  // Where the rows go; a layout places them.
  engine::Handle<engine::SceneObject> shopContainer;
  engine::Handle<engine::SceneObject> shopItemTemplate;

  void PopulateShop();
  void OnButtonClick(const engine::Handle<ShopItem>& item);

  void Start() override;

 private:
  struct Row {
    engine::Handle<engine::SceneObject> row;
    engine::Handle<ShopItem> item;
  };
  // Names, fills, owned counts and the unaffordable look, after building and each purchase.
  void RefreshRows();

  std::vector<Row> rows_;
};
