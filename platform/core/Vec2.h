#pragma once

#include <cmath>

namespace engine {

// A point or direction in the plane: world units in the scene, reference pixels on the canvas.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  // Component-wise product, as scales combine.
  constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
  float Length() const { return std::sqrt(x * x + y * y); }
  // Turned counter-clockwise by the given angle in degrees.
  Vec2 Rotated(float degrees) const;
};

float Distance(Vec2 a, Vec2 b);
// Moves `current` towards `target` by at most `maxStep`, never past it.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
// Linear blend; `t` is clamped to 0..1.
Vec2 Lerp(Vec2 a, Vec2 b, float t);

}  // namespace engine
