#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "shop/InventoryController.h"
#include "shop/ItemDatabase.h"
#include "shop/SerializableListString.h"

// Carries the shared inventory across runs of the app in the data folder's "/newsave.json".
//
//   OnEnable  (its scene starts, or its object is shown again): empty the inventory and SL,
//             read the file if there is one, then turn each saved line back into units
//   OnDisable (its scene ends, its object is hidden, the app quits): write the inventory
//
// Pausing the app writes nothing. The file's bytes are fixed: tabs, "[ ]" for no food, upper-
// case \u escapes, LF line ends and one final line feed. It is replaced whole (a temporary file
// renamed over it), so an app killed while saving keeps the previous food.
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

  void OnEnable() override;
  void OnDisable() override;
};
