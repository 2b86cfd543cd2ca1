/*
 * Gives a scene its hold on the shared inventory and builds the food panel with its toggle. Saver
 * and panel take their handles from the same food catalogue, so they work on one inventory. The
 * panel starts hidden, and the toggle button sits on the canvas rather than inside the panel, so
 * it can still be tapped while the panel is inactive. Each tap also updates whether the button
 * answers to cancel.
 */
#include "scenes/InventoryPanelKit.h"

#include "platform/view/GridLayout.h"
#include "platform/view/RectTransform.h"
#include "scenes/FoodCatalogue.h"
#include "scenes/UiKit.h"
#include "shop/DisplayInventory.h"
#include "shop/EmptyPantryNote.h"
#include "shop/InventorySaver.h"
#include "shop/ToggleButton.h"

namespace {

const char* const kPlateEmoji = "\xF0\x9F\x8D\xBD\xEF\xB8\x8F";

// Every food of the catalogue fits in one row.
constexpr float kCardGap = 12.0f;
constexpr int kCardsPerRow = 6;
constexpr engine::Color kTray{1.0f, 0.97f, 0.90f, 1.0f};

}  // namespace

InventorySaver& AddInventorySaver(engine::World& w) {
  const FoodAssets& food = FoodCatalogue(w);
  auto* saver = w.CreateObject("InventorySaver").AddComponent<InventorySaver>();
  saver->inventory = food.inventory;
  saver->itemDB = food.itemDB;
  return *saver;
}

void AddInventoryPanel(engine::World& w, engine::SceneObject& canvas,
                       const InventoryPanelDef& def) {
  AddInventorySaver(w);

  engine::SceneObject& panel =
      ui::AddPanel(w, canvas, "foodInventory", def.panelCenter, def.panelSize, kTray).gameObject();
  const float top = -def.panelSize.y * 0.5f;
  ui::AddLabel(w, panel, "hint", "Tap a food to feed your pet", {0.0f, top + 42.0f},
               {def.panelSize.x, 56.0f}, ui::type::kSmall);
  // Six cards and five gaps: 6 * 155 + 5 * 12 = 990, which leaves 25 on each side of the default
  // 1040 wide tray.
  const float gridWidth = kCardsPerRow * kFoodCardSize.x + (kCardsPerRow - 1) * kCardGap;
  const engine::Vec2 gridSize{gridWidth, kFoodCardSize.y};
  // Positions are relative to the panel's centre. With the default 340 high tray, top is -170, so
  // the row's centre lands at -170 + 84 + 117.5 = 31.5 and its lower edge at 149, inside the
  // tray's 170.
  engine::SceneObject& items =
      ui::AddRect(w, panel, "items", {0.0f, top + 84.0f + gridSize.y * 0.5f}, gridSize);
  auto* grid = items.AddComponent<engine::GridLayout>();
  grid->cellSize = kFoodCardSize;
  grid->spacing = {kCardGap, kCardGap};
  grid->columns = kCardsPerRow;

  engine::Text& none =
      ui::AddLabel(w, panel, "emptyPantry", "Nothing to eat yet: buy food in the Shop",
                   items.transform().localPosition(), gridSize, ui::type::kBody);
  auto* empty = panel.AddComponent<EmptyPantryNote>();
  empty->items = items.handle();
  empty->note = none.gameObject().handle();

  auto* display = panel.AddComponent<DisplayInventory>();
  display->inventory = FoodCatalogue(w).inventory;
  display->itemsContainer = items.handle();
  panel.SetActive(false);

  engine::Button& button =
      ui::AddButton(w, canvas, "ButtonToggle", {.emoji = kPlateEmoji, .label = "Food"},
                    def.toggleCenter, def.toggleSize);
  auto* toggle = button.gameObject().AddComponent<ToggleButton>();
  toggle->foodInventory = panel.handle();
  // While the pantry is open, Esc closes it as this button does.
  button.onClick.AddConfigured(
      [toggle = toggle->self(), self = button.self(), shown = panel.handle()] {
        // Toggle first, then read the panel: isCancel must take the state after the tap, not the
        // one before it.
        if (ToggleButton* t = toggle.get()) t->ButtonToggle();
        engine::Button* b = self.get();
        engine::SceneObject* p = shown.get();
        if (b && p) b->isCancel = p->activeSelf();
      });
}
