#pragma once

#include "platform/core/Vec2.h"

namespace engine {

// An axis-aligned rectangle on the canvas: top-left corner and size, in canvas pixels (y down).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
  }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The largest rectangle of aspect `aspect` (width / height) centred inside this one.
  constexpr Rect Contained(float aspect) const {
    if (width > height * aspect)
      return {x + (width - height * aspect) * 0.5f, y, height * aspect, height};
    return {x, y + (height - width / aspect) * 0.5f, width, width / aspect};
  }
  constexpr Vec2 size() const { return {width, height}; }
  // Edges included on the top-left, excluded on the bottom-right, so two touching rects never
  // both claim a point.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
