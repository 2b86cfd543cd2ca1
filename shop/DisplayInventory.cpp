#include "shop/DisplayInventory.h"

#include <cassert>
#include <string>

#include "kit/PlaySound.h"
#include "kit/SceneSounds.h"
#include "pet/FloatingNote.h"
#include "pet/FoodFlight.h"
#include "pet/PetController.h"
#include "pet/RIPController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/view/Button.h"
#include "platform/view/Text.h"
#include "shop/PetOfScene.h"

namespace {

constexpr const char* kEmptyRowLabel = "Num: 0";

// The count label of a row: the text on its child 2, if it has one.
engine::Text* CountLabel(const engine::SceneObject& row) {
  const engine::Transform& parts = row.transform();
  return parts.childCount() > 2 ? parts.GetChild(2).GetComponent<engine::Text>() : nullptr;
}

// The count label of a row built from a food's rowTemplate, which always has one.
engine::Text& BuiltCountLabel(const engine::SceneObject& row) {
  engine::Text* label = CountLabel(row);
  assert(label && "ShopItem.rowTemplate: give the row a text label as its child 2");
  return *label;
}

}  // namespace

void DisplayInventory::Start() { CreateDisplay(); }

void DisplayInventory::Update() { UpdateDisplay(); }

void DisplayInventory::CreateDisplay() {
  assert(inventory && itemsContainer && "DisplayInventory: set `inventory` and `itemsContainer`");
  for (const InventorySlot& slot : inventory->Container) {
    const engine::Handle<ShopItem> item = slot.item;
    engine::SceneObject& row = engine::Instantiate(*item->rowTemplate, itemsContainer.get(), true);
    if (item->name) row.name = *item->name;
    row.transform().GetChild(1).GetComponent<engine::Button>()->onClick.AddListener(
        [panel = self(), item] {
          if (DisplayInventory* p = panel.get()) p->OnButtonClick(item);
        });
    BuiltCountLabel(row).text = "Num " + std::to_string(slot.amount);
    itemsDisplayed[item.get()] = row.handle();
  }
}

void DisplayInventory::UpdateDisplay() {
  for (const InventorySlot& slot : inventory->Container) {
    const auto built = itemsDisplayed.find(slot.item.get());
    if (built == itemsDisplayed.end() || !built->second) continue;
    BuiltCountLabel(*built->second).text = "Num: " + std::to_string(slot.amount);
    DestroyEmptyRows();
  }
}

void DisplayInventory::DestroyEmptyRows() {
  // Destroying waits for the end of the frame, so the children stay put while we walk them,
  // and a row already doomed this frame is seen (and logged) again by the next slot's sweep.
  for (engine::SceneObject* row : itemsContainer->transform().children()) {
    const engine::Text* label = CountLabel(*row);
    if (label && label->text == kEmptyRowLabel) {
      engine::Log::Info("destruir");
      engine::Destroy(*row);
    }
  }
}

void DisplayInventory::OnButtonClick(const engine::Handle<ShopItem>& item) {
  if (RIPController::Mourning()) return;
  PetController& pet = PetOfScene();
  if (pet._hunger < kFullEnough) {
    assert(pet.inventory && "DisplayInventory: link the pet to the run's shared inventory");
    PlaySound(RoomSounds::kFed);
    pet.Eat(item->hungerRecover);
    pet._weigth += static_cast<float>(item->hungerRecover) * kKilogramsPerFoodPoint;
    pet.inventory->RemoveItem(item);
    FoodFlight::Fly(item->sprite.emoji, pet.transform().position());
    pet.SavePet();
  } else {
    PlayRefusalSound();
    FloatingNote::Refuse("Not hungry");
  }
}
