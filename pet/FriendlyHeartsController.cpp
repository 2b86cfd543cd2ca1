/*
 * Adds the bought accessories to the starting count of half hearts and spreads the total over the
 * slots, filling the first slot first.
 */
#include "pet/FriendlyHeartsController.h"

#include <algorithm>

#include "platform/store/Prefs.h"

namespace {
constexpr int kSlots = 3;
constexpr int kMostHalves = 2 * kSlots;
// Each bought accessory is worth half a heart.
constexpr const char* kAccessoryKeys[] = {"Bowl", "Ball", "Bed"};
}  // namespace

void FriendlyHeartsController::Awake() { instance = self(); }

void FriendlyHeartsController::Start() {
  for (const char* key : kAccessoryKeys) {
    if (engine::Prefs::HasKey(key)) ++heartsNumber;
  }
  RefreshHearts();
}

void FriendlyHeartsController::RefreshHearts() {
  if (heartsNumber < 0 || heartsNumber > kMostHalves) return;
  const int slots = std::min<int>(kSlots, static_cast<int>(hearts.size()));
  for (int i = 0; i < slots; ++i) {
    engine::Image* slot = hearts[i].get();
    if (!slot) continue;
    // What is left for this slot after two halves for each one before it: a count of 3 gives 3, 1
    // and -1, shown as full, half and empty.
    const int halves = heartsNumber - 2 * i;
    slot->sprite = halves >= 2 ? heart : halves == 1 ? halfHeart : emptyHeart;
  }
}
