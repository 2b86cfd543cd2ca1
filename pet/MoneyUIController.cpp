#include "pet/MoneyUIController.h"

#include <string>

void MoneyUIController::Awake() { instance = self(); }

void MoneyUIController::UpdateMoney(int money) {
  if (engine::Text* label = moneyText.get()) label->text = " " + std::to_string(money);
}
