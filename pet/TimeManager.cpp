/*
 * Each frame either refills the timer or counts it down.
 */
#include "pet/TimeManager.h"

#include "platform/core/Time.h"

void TimeManager::Update() {
  if (gameHourTimer <= 0.0f) {
    gameHourTimer = hourLength;
  } else {
    gameHourTimer -= engine::Time::delta();
  }
}
