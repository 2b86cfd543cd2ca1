/*
 * Keeps a clamped fill and recolours the dots to match.
 */
#include "pet/RingGauge.h"

#include <algorithm>

void RingGauge::Start() { Paint(); }

void RingGauge::SetFill(float amount) {
  const float clamped = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
  if (clamped == fill_) return;
  fill_ = clamped;
  Paint();
}

void RingGauge::Paint() {
  // With 8 dots and a fill of 0.5 this is 4, so dots 0 to 3 are lit.
  const float reached = fill_ * static_cast<float>(dots.size());
  for (size_t i = 0; i < dots.size(); ++i) {
    if (engine::Image* dot = dots[i].get()) {
      dot->color = static_cast<float>(i) < reached ? lit : unlit;
    }
  }
}
