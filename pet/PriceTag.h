#pragma once

#include "platform/core/Component.h"

// On a button that spends coins: the button looks unaffordable while the pet has fewer coins
// than `price`, and stays tappable, so that the refusal says why.
class PriceTag : public engine::Behaviour<PriceTag> {
 public:
  // Coins the button's action costs. Set by the scene.
  int price = 0;

  void Update() override;
};
