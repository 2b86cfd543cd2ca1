#include "pet/MoneyUIController.h"

#include <cstdio>

void MoneyUIController::Awake() { instance = self(); }

void MoneyUIController::UpdateMoney(int money) {
  engine::Text* label = moneyText.get();
  if (!label) return;
  // Pushed every frame: formatted in place, so the label's buffer is reused.
  char count[16];
  std::snprintf(count, sizeof count, " %d", money);
  label->text.assign(count);
}
