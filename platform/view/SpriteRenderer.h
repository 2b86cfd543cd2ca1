#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/view/Color.h"
#include "platform/view/Sprite.h"

namespace engine {

// Draws a sprite in the world, centred on its object, turned with its world rotation. The
// animators of the object and of its parents move the picture (not the transform).
class SpriteRenderer : public Behaviour<SpriteRenderer> {
 public:
  Sprite sprite;
  // Multiplied with the sprite's tint.
  Color color = Color::kWhite;
  // World units before the object's scale; default one unit square.
  Vec2 size{1.0f, 1.0f};
  // Higher draws on top; ties go by the object's creation order (later on top).
  int sortingOrder = 0;
  // Mirrors the picture left to right.
  bool flipX = false;
  // Its motion only decorates the scene (a pet hopping beside a board, a cloud drifting by), so
  // however fast it moves it never asks for more than the loop's decoration rate, and its
  // changes alone never ask for the busy rate while the player acts (FramePacer).
  bool decoration = false;

  // Everything the drawer needs, in world space, animation applied.
  struct Placement {
    Vec2 center{};
    // World units, the object's scale and the animation's scale applied; may be negative.
    Vec2 size{};
    // Degrees counter-clockwise.
    float rotation = 0.0f;
    // color * sprite.tint, alpha times the animation's alpha.
    Color color = Color::kWhite;
    bool flipX = false;
    bool operator==(const Placement&) const = default;
  };
  Placement placement() const;

  // Every shown, enabled renderer in drawing order (bottom first). Sorted on each call;
  // valid until the next object change.
  static const std::vector<SpriteRenderer*>& InDrawOrder();

  void OnEnable() override;
  void OnDisable() override;
  ~SpriteRenderer() override;
};

}  // namespace engine
