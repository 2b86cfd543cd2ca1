#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/Text.h"

// The coin count, pushed by the pet every frame.
class MoneyUIController : public engine::Behaviour<MoneyUIController> {
 public:
  static inline engine::Handle<MoneyUIController> instance;

  engine::Handle<engine::Text> moneyText;

  // Shows " 250" for 250 coins (the space keeps it clear of the coin icon).
  void UpdateMoney(int money);

  void Awake() override;
};
