#pragma once

#include <string>

#include "platform/view/Color.h"

namespace engine {

// The filled shapes a sprite can be drawn as when it is not an emoji.
enum class SpriteShape { None, Rect, RoundedRect, Circle };

// A picture, by value. `name` is its identity: two sprites with the same name are the same
// picture (the memory game compares cards by it). The look is an emoji glyph when `emoji` is
// set, else the filled `shape`; either is multiplied by `tint`. A sprite with neither draws
// nothing.
struct Sprite {
  std::string name{};
  // UTF-8 text of one emoji, e.g. "\xF0\x9F\x90\xB6"; empty for a shape.
  std::string emoji{};
  SpriteShape shape = SpriteShape::None;
  Color tint = Color::kWhite;

  bool isEmoji() const { return !emoji.empty(); }
  bool drawsNothing() const { return emoji.empty() && shape == SpriteShape::None; }
  bool operator==(const Sprite& o) const { return name == o.name; }
};

}  // namespace engine
