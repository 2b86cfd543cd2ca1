#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A rectangle aligned with its object, turned with its rotation.
class BoxCollider2D : public ColliderOf<BoxCollider2D> {
 public:
  // Width and height in the object's local units, scaled by its scale. A side that is not
  // positive is logged and made the smallest the physics supports (0.01 units), as is a side
  // scaled below that.
  Vec2 size{1.0f, 1.0f};

 private:
  Shape LocalShape() const override;
};

}  // namespace engine
