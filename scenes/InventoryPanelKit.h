#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"

class InventorySaver;

// The scene's hold on the run's food: the saver "InventorySaver", which reloads the shared
// inventory from the save file as the scene starts and writes it as the scene ends (every
// scene's pet holds the same inventory from AddPetLife). The room and the food shop hold one.
InventorySaver& AddInventorySaver(engine::World& w);

// Where the room puts its food, canvas pixels.
struct InventoryPanelDef {
  // The toggle button "ButtonToggle".
  engine::Vec2 toggleCenter{930.0f, 1500.0f};
  engine::Vec2 toggleSize{200.0f, 200.0f};
  // The panel "foodInventory": a hint over one row of food cards. By default a tray over the
  // room's window, below the status panel, so the pet and its food bar stay in sight.
  engine::Vec2 panelCenter{540.0f, 720.0f};
  engine::Vec2 panelSize{1040.0f, 340.0f};
};

// The room's inventory: its saver (AddInventorySaver), the panel "foodInventory" with one card
// per food owned, named after the food (a tap feeds one unit), hidden until the toggle button
// "ButtonToggle" shows it. Call it after AddPetLife and after the room's other UI, so the panel
// draws over it.
void AddInventoryPanel(engine::World& w, engine::SceneObject& canvas,
                       const InventoryPanelDef& def = {});
