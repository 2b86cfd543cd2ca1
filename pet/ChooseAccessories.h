#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

// Shows the bought accessories. Slots are numbered from 1: 1-6 the bowls, 7-12 the balls,
// 13-15 the beds, each group in the shop's order, so "Bowl" 2 shows slot 2, "Ball" 2 slot 8
// and "Bed" 2 slot 14. A number outside its group shows nothing of that group.
class ChooseAccessories : public engine::Behaviour<ChooseAccessories> {
 public:
  static inline engine::Handle<ChooseAccessories> instance;

  static constexpr int kBowls = 6;
  static constexpr int kBalls = 6;
  static constexpr int kBeds = 3;

  // Hidden accessory objects, at least 15; a missing slot is skipped.
  std::vector<engine::Handle<engine::SceneObject>> petAccessories;

  void Awake() override;

 private:
  void ShowSlot(int slot);
};
