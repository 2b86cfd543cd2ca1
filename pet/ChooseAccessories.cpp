/*
 * Reads one stored number per accessory group at wake-up and activates the matching object. Each
 * group's offset is the sum of the group sizes before it, so resizing one group shifts the slots
 * after it.
 */
#include "pet/ChooseAccessories.h"

#include "platform/store/Prefs.h"

namespace {
struct Group {
  const char* key;
  // Slot of the group's accessory number 1, minus one.
  int before;
  int count;
};
constexpr Group kGroups[] = {
    {"Bowl", 0, ChooseAccessories::kBowls},
    {"Ball", ChooseAccessories::kBowls, ChooseAccessories::kBalls},
    {"Bed", ChooseAccessories::kBowls + ChooseAccessories::kBalls, ChooseAccessories::kBeds},
};
}  // namespace

void ChooseAccessories::Awake() {
  instance = self();
  for (const Group& group : kGroups) {
    const int number = engine::Prefs::GetInt(group.key);
    if (number >= 1 && number <= group.count) ShowSlot(group.before + number);
  }
}

void ChooseAccessories::ShowSlot(int slot) {
  // Awake passes slots from 1 up, so only the upper end needs a check.
  if (slot > static_cast<int>(petAccessories.size())) return;
  if (engine::SceneObject* accessory = petAccessories[slot - 1].get()) accessory->SetActive(true);
}
