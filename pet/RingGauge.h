#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/Color.h"
#include "platform/view/Image.h"

// A ring of dots that fills clockwise from the top, as a held key's progress: a dot wears `lit`
// once the fill has reached its place on the ring (the first one as soon as the fill is above
// 0), the others `unlit`.
class RingGauge : public engine::Behaviour<RingGauge> {
 public:
  // The dots, clockwise from the top. Set by the scene.
  std::vector<engine::Handle<engine::Image>> dots;
  engine::Color lit = engine::Color::kWhite;
  engine::Color unlit = engine::Color::kGray;

  // 0..1.
  float fill() const { return fill_; }
  // Clamped to 0..1 (a NaN counts as 0); the dots are recoloured only when it changes.
  void SetFill(float amount);

  void Start() override;

 private:
  void Paint();

  float fill_ = 0.0f;
};
