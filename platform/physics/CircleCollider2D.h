#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A disc. Under a scale that differs between x and y it takes the larger of the two.
class CircleCollider2D : public ColliderOf<CircleCollider2D> {
 public:
  // In the object's local units, scaled by its scale. A radius that is not positive is logged
  // and made the smallest the physics supports (0.005 units), as is one scaled below that.
  float radius = 0.5f;

 private:
  Shape LocalShape() const override;
};

}  // namespace engine
