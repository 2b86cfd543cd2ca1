#pragma once

#include <map>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "shop/InventoryController.h"
#include "shop/ShopItem.h"

// The inventory panel: one row per slot with its count; a tap on a row feeds one unit.
//
//   Start (first time shown): CreateDisplay builds a row per slot from its food's rowTemplate,
//     named after the food, labelled "Num " and the count
//   every frame while shown: UpdateDisplay relabels each built row "Num: " and the count, and
//     after each relabel sweeps the rows, destroying every one whose label reads exactly
//     "Num: 0" (logging "destruir" each time the sweep meets it)
//
// The first relabel runs in the same frame as the build, before anything is drawn, so a row
// for an empty slot is never seen. Rows are built only once: food added later, or a slot
// emptied and refilled, shows up the next time the scene starts. The slot stays in the
// inventory at 0.
//
// Feeding works while the pet's food level is below 90: the bought/fed sound, Eat, the weight
// up by 0.005 kg a food point (even when Eat stops at full), one unit taken. At 90 or more the
// pet refuses (its own refusal sound for a dog or a cat) and nothing changes.
class DisplayInventory : public engine::Behaviour<DisplayInventory> {
 public:
  static constexpr float kKilogramsPerFoodPoint = 0.005f;
  static constexpr float kFullEnough = 90.0f;

  // Set by the scene: the run's shared inventory, and where the rows go.
  engine::Handle<InventoryController> inventory;
  engine::Handle<engine::SceneObject> itemsContainer;
  // The row built for each slot. A slot is named by its food, of which the inventory holds at
  // most one slot at a time. Entries stay after their row is destroyed, reading empty.
  std::map<const ShopItem*, engine::Handle<engine::SceneObject>> itemsDisplayed;

  void CreateDisplay();
  void UpdateDisplay();
  void OnButtonClick(const engine::Handle<ShopItem>& item);

  void Start() override;
  void Update() override;

 private:
  void DestroyEmptyRows();
};
