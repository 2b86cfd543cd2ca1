/*
 * Moves food between the shared inventory and one JSON file, with SL as the record in between.
 * Loading goes from file to SL to inventory and OnDisable goes the other way, while WriteInventory
 * builds a record of its own and leaves SL alone. Unequal revision and savedRevision mean that a
 * write is due. An empty path turns reading and writing into no-ops.
 */
#include "shop/InventorySaver.h"

#include <cassert>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "platform/store/JsonReader.h"
#include "platform/store/JsonWriter.h"

namespace {

// Appends without clearing, so a caller that wants just the current food must hand over an empty
// record.
void AppendLines(const InventoryController& food, SerializableListString* record) {
  for (const InventorySlot& slot : food.Container) {
    record->serializableList.push_back({slot.item ? slot.item->name : std::nullopt, slot.amount});
  }
}

// Ends the load with one line once the file is out of the way of the next save.
[[noreturn]] void SetAsideAndFail(const std::string& path, const std::string& why) {
  const std::string aside = path + InventorySaver::kUnreadableSuffix;
  std::string whyNot;
  const std::string where = engine::Files::MoveAside(path, aside, &whyNot)
                                ? "set aside as " + aside
                                : "could not be set aside (" + whyNot + ")";
  throw std::runtime_error("inventory: " + path + " is unreadable (" + why + "); " + where);
}

}  // namespace

std::string InventorySaver::SaveFilePath() {
  const std::string& folder = engine::DataFolder::Current();
  return folder.empty() ? "" : folder + kFileName;
}

void InventorySaver::BuildSaveData() {
  assert(inventory && "InventorySaver: set `inventory` to the run's shared inventory");
  AppendLines(*inventory, &SL);
}

void InventorySaver::SaveScriptables() {
  const std::string path = SaveFilePath();
  if (path.empty() || engine::DataFolder::ReadOnly()) return;
  engine::Files::WriteWhole(path, engine::JsonWriter::PrettyFile(SL.ToJson()));
}

bool InventorySaver::WriteInventory(InventoryController& food, std::string* whyNot) {
  const std::string path = SaveFilePath();
  if (!path.empty() && !engine::DataFolder::ReadOnly()) {
    SerializableListString record;
    AppendLines(food, &record);
    if (!engine::Files::WriteWhole(path, engine::JsonWriter::PrettyFile(record.ToJson()), whyNot)) {
      return false;
    }
  }
  // Also reached when there is nowhere to write; otherwise LateUpdate would come back for the same
  // revision every frame.
  food.savedRevision = food.revision;
  return true;
}

std::optional<std::string> InventorySaver::FileBytes() {
  const std::string path = SaveFilePath();
  if (path.empty() || !engine::Files::Exists(path)) return std::nullopt;
  return engine::Files::ReadAll(path);
}

void InventorySaver::PutBack(const std::optional<std::string>& bytes) {
  const std::string path = SaveFilePath();
  // These are the conditions under which WriteInventory left the disk alone, so there is nothing
  // to undo.
  if (path.empty() || engine::DataFolder::ReadOnly()) return;
  if (bytes) {
    engine::Files::WriteWhole(path, *bytes);
  } else {
    std::remove(path.c_str());
  }
}

void InventorySaver::LoadScriptables() {
  const std::string path = SaveFilePath();
  if (path.empty() || !engine::Files::Exists(path)) return;
  const std::optional<std::string> text = engine::Files::ReadAll(path);
  if (!text) SetAsideAndFail(path, "it cannot be read");
  // Caught only to move the file aside: the failure still ends the load.
  try {
    // SL is assigned only after parsing and checking both succeed, so a bad file leaves it as it
    // was.
    SL = SerializableListString::FromJson(engine::JsonReader::Parse(*text));
  } catch (const engine::JsonError& e) {
    SetAsideAndFail(path, e.what());
  } catch (const SerializableListString::NotARecord& e) {
    SetAsideAndFail(path, e.what());
  }
}

void InventorySaver::ImportSaveData() {
  assert(inventory && itemDB && "InventorySaver: set `inventory` and `itemDB` in the scene");
  for (const SerializableListString::SerialItem& line : SL.serializableList) {
    const std::string name = line.name.value_or("");
    if (engine::Handle<ShopItem> item = itemDB->GetItem(name)) {
      // Lines that resolve to the same record add up in one slot: counts 2 and 3 give 5.
      inventory->AddItem(item, line.count);
    } else {
      engine::Log::Error("item não encontrado: " + name);
    }
  }
}

void InventorySaver::OnEnable() {
  assert(inventory && "InventorySaver: set `inventory` to the run's shared inventory");
  // ImportSaveData adds to what is there, so without this a re-enabled saver would double the
  // food: 3 in memory plus 3 in the file make 6.
  inventory->Container.clear();
  // LoadScriptables leaves SL alone when there is no file, and lines left by OnDisable would then
  // be imported.
  SL.serializableList.clear();
  LoadScriptables();
  ImportSaveData();
  // What was just read is what the file holds.
  inventory->savedRevision = inventory->revision;
}

void InventorySaver::LateUpdate() {
  InventoryController& food = *inventory;
  // Stops when the file is current or when this very revision has already failed. A failed write
  // at revision 7 is skipped until a change makes it 8.
  if (food.revision == food.savedRevision || food.revision == failedRevision_) return;
  std::string whyNot;
  if (WriteInventory(food, &whyNot)) return;
  failedRevision_ = food.revision;
  engine::Log::Error("inventory: could not save the food to " + SaveFilePath() + " (" + whyNot +
                     "); it is tried again at the next change");
}

void InventorySaver::OnDisable() {
  // SL may still hold the loaded lines and BuildSaveData appends, so without clearing, each food
  // would be saved twice.
  SL.serializableList.clear();
  BuildSaveData();
  SaveScriptables();
  inventory->savedRevision = inventory->revision;
}
