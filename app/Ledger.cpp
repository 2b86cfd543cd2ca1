#include "app/Ledger.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pet/PetController.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "shop/InventoryController.h"

namespace {

// Frames of this process, counted on across restarts of the game inside it.
int64_t gFrame = 0;

constexpr const char* kAccessoryKeys[] = {"Bowl", "Ball", "Bed"};

}  // namespace

Ledger::Ledger(const std::string& path)
    : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
  if (fd_ < 0) {
    engine::Log::Error("ledger: could not open \"" + path + "\": " + std::strerror(errno));
  }
}

Ledger::~Ledger() {
  if (fd_ >= 0) ::close(fd_);
}

std::string Ledger::Holding() {
  // A pet just made by a scene load holds nothing until its start reads the store.
  const PetController* pet = PetController::instance.get();
  if (!pet || !pet->started()) return {};
  std::string holding = "coins=" + std::to_string(pet->money);
  for (const char* key : kAccessoryKeys) {
    if (engine::Prefs::HasKey(key)) {
      holding += std::string(" ") + key + "=" + std::to_string(engine::Prefs::GetInt(key));
    }
  }
  holding += " food";
  if (const InventoryController* inventory = pet->inventory.get()) {
    for (const InventorySlot& slot : inventory->Container) {
      const ShopItem* item = slot.item.get();
      if (!item || !item->name) continue;
      holding += " " + *item->name + "=" + std::to_string(slot.amount);
    }
  }
  return holding;
}

void Ledger::EndOfFrame() {
  ++gFrame;
  if (fd_ < 0) return;
  std::string holding = Holding();
  if (holding.empty() || holding == last_) return;
  const std::string line = "frame " + std::to_string(gFrame) + " " + holding + "\n";
  // One write of the whole line: an append is never interleaved or cut by a kill between lines.
  if (::write(fd_, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
    last_ = std::move(holding);
  }
}
