#include "shop/InventorySaver.h"

#include <cassert>
#include <optional>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "platform/store/JsonReader.h"
#include "platform/store/JsonWriter.h"

namespace {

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
  for (const InventorySlot& slot : inventory->Container) {
    SL.serializableList.push_back({slot.item ? slot.item->name : std::nullopt, slot.amount});
  }
}

void InventorySaver::SaveScriptables() {
  const std::string path = SaveFilePath();
  if (path.empty()) return;
  engine::Files::WriteWhole(path, engine::JsonWriter::PrettyFile(SL.ToJson()));
}

void InventorySaver::LoadScriptables() {
  const std::string path = SaveFilePath();
  if (path.empty() || !engine::Files::Exists(path)) return;
  const std::optional<std::string> text = engine::Files::ReadAll(path);
  if (!text) SetAsideAndFail(path, "it cannot be read");
  // Caught only to move the file aside: the failure still ends the load.
  try {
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
      inventory->AddItem(item, line.count);
    } else {
      engine::Log::Error("item não encontrado: " + name);
    }
  }
}

void InventorySaver::OnEnable() {
  assert(inventory && "InventorySaver: set `inventory` to the run's shared inventory");
  inventory->Container.clear();
  SL.serializableList.clear();
  LoadScriptables();
  ImportSaveData();
}

void InventorySaver::OnDisable() {
  SL.serializableList.clear();
  BuildSaveData();
  SaveScriptables();
}
