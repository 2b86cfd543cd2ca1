/*
 * Watches the bar's fill each frame, recolours the bar when it crosses the low line and pulses the
 * icon when the need becomes low.
 */
#include "pet/LowNeedMark.h"

#include "platform/core/Time.h"

void LowNeedMark::Update() {
  engine::Image* image = bar.get();
  if (!image) return;
  const bool low = image->fillAmount() < kLowFill;
  if (known_ && low == low_) return;
  known_ = true;
  low_ = low;
  image->color = low ? lowColor : normalColor;
  if (low) {
    // Two pulses running at once would both set the icon's scale.
    StopAllRoutines();
    StartRoutine(PulseCo());
  }
}

engine::Routine LowNeedMark::PulseCo() {
  for (int pulse = 0; pulse < kPulses; ++pulse) {
    for (float t = 0.0f; t < kPulseSeconds; t += engine::Time::delta()) {
      engine::SceneObject* shown = icon.get();
      if (!shown) co_return;
      const float half = kPulseSeconds / 2.0f;
      // Rises, then falls linearly: at 0.1 s grow is 0.5 and scale 1.175; at 0.2 s scale peaks at
      // 1.35.
      const float grow = t < half ? t / half : (kPulseSeconds - t) / half;
      const float scale = 1.0f + (kPulseScale - 1.0f) * grow;
      shown->transform().SetLocalScale({scale, scale});
      co_await engine::NextFrame();
    }
  }
  if (engine::SceneObject* shown = icon.get()) shown->transform().SetLocalScale({1.0f, 1.0f});
}
