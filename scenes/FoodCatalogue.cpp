/*
 * Builds the run's food objects once from a fixed table and hands every caller the same set. The
 * first call makes a template tree kept across loads, with the inventory, the database and one
 * item per table row under it; each item carries its own card template. The item handles gather in
 * the database, and the sale list is copied from there. Later calls skip all this while the
 * database handle still resolves.
 */
#include "scenes/FoodCatalogue.h"

#include <string>

#include "platform/view/Image.h"
#include "platform/view/RectTransform.h"
#include "scenes/UiKit.h"
#include "shop/InventoryController.h"
#include "shop/ItemDatabase.h"
#include "shop/ShopItem.h"

namespace {

struct Food {
  const char* name;
  const char* emoji;
  const char* cost;
  int hungerRecover;
};

constexpr Food kFoods[] = {
    {"Apple", "\xF0\x9F\x8D\x8E", "10", 10}, {"Banana", "\xF0\x9F\x8D\x8C", "15", 16},
    {"Bread", "\xF0\x9F\x8D\x9E", "20", 22}, {"Cheese", "\xF0\x9F\xA7\x80", "30", 34},
    {"Fish", "\xF0\x9F\x90\x9F", "40", 46},  {"Meat", "\xF0\x9F\x8D\x96", "60", 70},
};

constexpr engine::Color kCard{1.0f, 1.0f, 1.0f, 1.0f};

// The panel's card for one food: its picture (child 0), a tap area over the whole card that
// feeds (child 1, "Feed") and the count (child 2, "<name> count", so scripts can read it).
engine::SceneObject& AddRowTemplate(engine::World& w, engine::SceneObject& assets,
                                    const Food& food) {
  const engine::Vec2 size = kFoodCardSize;
  engine::SceneObject& row =
      ui::AddPanel(w, assets, std::string(food.name) + " Row", {0.0f, 0.0f}, size, kCard)
          .gameObject();
  // The card's own face lets taps through; the clear Feed panel laid over it takes them instead.
  row.GetComponent<engine::Image>()->raycastTarget = false;
  ui::AddEmojiImage(w, row, "picture", food.emoji, {0.0f, -28.0f},
                    {size.x * 0.72f, size.x * 0.72f});
  engine::Image& feed = ui::AddPanel(w, row, "Feed", {0.0f, 0.0f}, size, engine::Color::kClear);
  feed.gameObject().AddComponent<engine::Button>();
  // Local y grows downward from the card's centre, so on a 235 high card the count sits at 117.5 -
  // 38 = 79.5, near the bottom edge.
  ui::AddLabel(w, row, std::string(food.name) + " count", "Num 0", {0.0f, size.y * 0.5f - 38.0f},
               {size.x, 56.0f}, ui::type::kSmall);
  return row;
}

FoodAssets MakeAssets(engine::World& w) {
  engine::SceneObject& assets = w.CreateTemplate("Food Assets");
  w.KeepAcrossLoads(assets);
  FoodAssets made;
  made.inventory = w.CreateObject("Inventory", &assets).AddComponent<InventoryController>()->self();
  auto* database = w.CreateObject("Item Database", &assets).AddComponent<ItemDatabase>();
  made.itemDB = database->self();
  for (const Food& food : kFoods) {
    auto* item = w.CreateObject(food.name, &assets).AddComponent<ShopItem>();
    item->name = food.name;
    item->sprite = engine::Sprite{.name = food.name, .emoji = food.emoji};
    item->cost = food.cost;
    item->hungerRecover = food.hungerRecover;
    item->rowTemplate = AddRowTemplate(w, assets, food).handle();
    database->items.push_back(item->self());
  }
  // Copied after the loop, so the list holds all six items in table order; copied before it, the
  // list would be empty.
  made.onSale = database->items;
  return made;
}

}  // namespace

const FoodAssets& FoodCatalogue(engine::World& w) {
  // Reads empty once the world that made the assets is gone.
  static FoodAssets run;
  if (!run.itemDB) run = MakeAssets(w);
  return run;
}
