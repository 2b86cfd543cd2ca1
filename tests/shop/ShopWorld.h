#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PreferencesStore.h"
#include "platform/view/InputDispatch.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TempDir.h"

class InventoryController;
class InventorySaver;
class ItemDatabase;
class PetController;
class ShopItem;

namespace shoptest {

// A headless world for the shop's components, on a data folder of its own (a fresh temporary
// folder per test, with the preferences store's file in it, so the saver's file is real).
//
// Built at the start: a camera of size 5 at the origin, a canvas, physics for point queries,
// the input dispatch, a sound-effect player with entries 0 to 8 (each long enough to still be
// playing when asked), and the pet: its shared instance and fields, without its life (the
// component is disabled, so it neither loads nor decays) and linked to the test's inventory.
//
// The food assets are a template tree, as the game's are: an inventory, an item database,
// and the foods a test adds, each with an inventory row template (picture, "Feed" button,
// "count" label).
class ShopWorld : public HeadlessTest {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // A food record, added to the item database too.
  engine::Handle<ShopItem> AddFood(const std::string& name, const std::string& cost = "10",
                                   int hungerRecover = 10);
  // A saver on the test's inventory and database; its load runs at once.
  InventorySaver& AddSaver();

  void Frame() { world->Frame(kFrameSeconds); }
  // Press in one frame, release in the next: at canvas pixels, or on a world point.
  void TapCanvas(engine::Vec2 px);
  void TapWorld(engine::Vec2 point);
  // Taps the centre of a shown UI object found by name.
  void TapNamed(const std::string& name);

  // Whether sound effect `index` is playing; StopSounds silences them all.
  bool Played(int index) const;
  void StopSounds();

  std::string SavePath() const;
  void WriteSaveFile(const std::string& bytes) const;
  // The file's bytes, or nothing when there is no file.
  std::optional<std::string> ReadFile(const std::string& path) const;

  engine::testing::TempDir dir{"petgame-shop"};
  std::string folder;
  std::unique_ptr<engine::PreferencesStore> store;
  engine::PhysicsWorld physics;
  engine::InputDispatch dispatch;
  std::unique_ptr<engine::World> world;
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* assets = nullptr;
  InventoryController* inventory = nullptr;
  ItemDatabase* database = nullptr;
  PetController* pet = nullptr;
};

// The amounts of the inventory's slots by their food's name, in order: "A:3 B:0".
std::string Slots(const InventoryController& inventory);

}  // namespace shoptest
