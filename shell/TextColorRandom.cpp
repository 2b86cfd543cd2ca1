/*
 * Finds the label once in Start, then each frame either blends its colour towards the target or,
 * when the time is up, lands on it and draws the next.
 */
#include "shell/TextColorRandom.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

engine::Color Blend(engine::Color from, engine::Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace

void TextColorRandom::Start() { theTxt = engine::HandleTo(GetComponent<engine::Text>()); }

void TextColorRandom::Update() {
  engine::Text* text = theTxt.get();
  if (!text) return;
  const float dt = engine::Time::delta();
  // Catches the first frame, where timeLeft is 0, and keeps the division below from a zero divisor
  // or a share of 1 or more.
  if (timeLeft <= dt) {
    text->color = targetColor;
    const float r = engine::Random::Value();
    const float g = engine::Random::Value();
    const float b = engine::Random::Value();
    targetColor = {r, g, b, 1.0f};
    timeLeft = kStretchSeconds;
  } else {
    // The share grows as time runs out, which keeps the pace even: with frames of 0.25 s it is
    // 1/4, then 1/3, then 1/2 of what remains.
    text->color = Blend(text->color, targetColor, dt / timeLeft);
    timeLeft -= dt;
  }
}
