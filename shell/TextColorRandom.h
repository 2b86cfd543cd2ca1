#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/Color.h"
#include "platform/view/Text.h"

// Keeps the colour of the label on its own object blending towards a new random colour every
// second: each frame covers its share of the way left, so the colour arrives exactly as the
// second ends, and a new opaque target is drawn (red, green, blue, in that order).
//
// The first target is all zeros, so the text starts fully transparent black and fades in
// towards the first random colour over the first second. A frame longer than what is left
// jumps straight to the target.
class TextColorRandom : public engine::Behaviour<TextColorRandom> {
 public:
  // Seconds it takes to reach each target.
  static constexpr float kStretchSeconds = 1.0f;

  void Start() override;
  void Update() override;

 private:
  float timeLeft = 0.0f;
  engine::Color targetColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Handle<engine::Text> theTxt;
};
