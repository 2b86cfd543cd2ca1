/*
 * Rotates, measures, steps and blends plane vectors; each function returns a new value and leaves
 * its inputs alone.
 */
#include "platform/core/Vec2.h"

#include <algorithm>
#include <numbers>

namespace engine {

Vec2 Vec2::Rotated(float degrees) const {
  if (degrees == 0.0f) return *this;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {x * c - y * s, x * s + y * c};
}

float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  const Vec2 delta = target - current;
  const float length = delta.Length();
  // The zero test matters when maxStep is negative: without it, equal points would divide by zero
  // below.
  if (length <= maxStep || length == 0.0f) return target;
  return current + delta * (maxStep / length);
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

}  // namespace engine
