#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "shop/InventoryController.h"
#include "shop/ItemDatabase.h"
#include "shop/SerializableListString.h"

// Carries the shared inventory across runs of the app in the data folder's "/newsave.json".
//
//   OnEnable   (its scene starts, or its object is shown again): empty the inventory and SL,
//              read the file if there is one, then turn each saved line back into units
//   LateUpdate in a frame that changed the inventory (fed, bought): write the inventory, so a
//              killed app keeps its food
//   OnDisable  (its scene ends, its object is hidden, the app quits): write the inventory
//
// Pausing the app writes nothing. The file's bytes are fixed: tabs, "[ ]" for no food, upper-
// case \u escapes, LF line ends and one final line feed. It is replaced whole (a temporary file
// renamed over it), so an app killed while saving keeps the previous food. In a read-only data
// folder it is read but never written: the food's changes live in memory only.
//
// A file that does not read as a save record is renamed "newsave.json.unreadable" (replacing
// an older one) and the load ends with one error line: the inventory stays empty for this
// scene, and the next save cannot destroy the player's food. A saved name that the item
// database does not know is logged ("item não encontrado: " and the name) and dropped.
class InventorySaver : public engine::Behaviour<InventorySaver> {
 public:
  static constexpr const char* kFileName = "/newsave.json";
  static constexpr const char* kUnreadableSuffix = ".unreadable";

  // Set by the scene: the one inventory of the run and the catalogue to restore it from.
  engine::Handle<InventoryController> inventory;
  engine::Handle<ItemDatabase> itemDB;
  // The save record: empty until a load reads one.
  SerializableListString SL;

  // Appends one line per slot of the inventory, in order.
  void BuildSaveData();
  // Writes SL to the file, replacing it.
  void SaveScriptables();
  // Replaces SL with the file's record when there is a file.
  void LoadScriptables();
  // Adds each line of SL to the inventory.
  void ImportSaveData();

  // The data folder followed by kFileName; empty when the game keeps no data folder (its
  // store runs in memory), and then nothing is read or written.
  static std::string SaveFilePath();
  // Writes `food` to the file now, whoever holds it (a purchase writes before it takes the
  // coins); true when it is stored, or when there is nowhere to store it. False, with why and
  // nothing logged, when the file could not be replaced.
  static bool WriteInventory(InventoryController& food, std::string* whyNot);
  // The file's bytes as they are now, and the file put back to them (none: removed), for a
  // purchase undone after its food was written.
  static std::optional<std::string> FileBytes();
  static void PutBack(const std::optional<std::string>& bytes);

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // A change whose write failed is not tried again every frame; the next change or the
  // scene's end try again.
  int failedRevision_ = -1;
};
