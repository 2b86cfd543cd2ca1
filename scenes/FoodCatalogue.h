#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"

class InventoryController;
class ItemDatabase;
class ShopItem;

// The game's food and the one inventory of the run.
//
// These are data assets, which the engine has no kind of its own for: they are components on a
// template tree, "Food Assets", kept across scene loads. A template belongs to no scene and is
// never updated, found or drawn, and a kept one lasts as long as the world, which is one run of
// the app; a new run (a new world) makes them afresh, with the inventory empty until a saver
// loads it. Every scene reaches the same objects through FoodCatalogue, so the pet, the savers
// and the panels of all scenes share one inventory.
//
// Six foods, cheap and light to dear and filling; the dearer ones give slightly more food per
// coin but weigh more (0.005 kg a food point). Their names are the save file's keys: plain
// ASCII, never renamed.
//   Apple $10 +10   Banana $15 +16   Bread $20 +22   Cheese $30 +34   Fish $40 +46   Meat $60 +70
// The size of a food's card in the inventory panel, canvas pixels: six fit across the screen.
inline constexpr engine::Vec2 kFoodCardSize{155.0f, 235.0f};

struct FoodAssets {
  engine::Handle<InventoryController> inventory;
  engine::Handle<ItemDatabase> itemDB;
  // What the food shop sells, in display order: every food of the database.
  std::vector<engine::Handle<ShopItem>> onSale;
};

// Made at the first call of a run, the same afterwards.
const FoodAssets& FoodCatalogue(engine::World& w);
