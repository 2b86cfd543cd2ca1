#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/view/Image.h"

// Marks a need that has fallen under a fifth of its bar.
class LowNeedMark : public engine::Behaviour<LowNeedMark> {
 public:
  // The icon pulses a few times when the need crosses the line and when the scene opens with it
  // low (grows by kPulseScale and back, kPulses times over kPulseSeconds each, then rests at
  // its own size); the bar then stays in the warning colour without moving, so an idle screen
  // has nothing to redraw.
  static constexpr float kLowFill = 0.2f;
  static constexpr int kPulses = 3;
  static constexpr float kPulseSeconds = 0.4f;
  static constexpr float kPulseScale = 1.35f;

  // The need's bar (its fill is the need over 100) and its icon. Set by the scene.
  engine::Handle<engine::Image> bar;
  engine::Handle<engine::SceneObject> icon;
  // The bar's own colour and the one it wears while the need is low.
  engine::Color normalColor = engine::Color::kWhite;
  engine::Color lowColor{0.90f, 0.22f, 0.20f, 1.0f};

  void Update() override;

 private:
  engine::Routine PulseCo();

  bool low_ = false;
  bool known_ = false;
};
