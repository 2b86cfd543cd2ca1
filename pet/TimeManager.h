#pragma once

#include "platform/core/Component.h"

// The game clock: counts down the current game hour. The pet decays in the one frame in which
// it sees the timer below 0, which lasts a single frame before the next hour starts, so one
// hour ticks per cycle whichever of the two components updates first.
class TimeManager : public engine::Behaviour<TimeManager> {
 public:
  // Seconds left in the current game hour. One value for the whole run of the app: it starts
  // at 0 and carries over from scene to scene.
  static inline float gameHourTimer = 0.0f;

  // Real seconds in one game hour, from the scene. 0 (or less) means no hour ever ticks.
  float hourLength = 0.0f;

  void Update() override;
};
