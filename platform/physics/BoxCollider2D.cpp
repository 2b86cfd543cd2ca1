/*
 * Halves the full size into half-extents; PhysicsWorld applies the scale.
 */
#include "platform/physics/BoxCollider2D.h"

namespace engine {

Collider::Shape BoxCollider2D::LocalShape() const { return {false, size * 0.5f}; }

}  // namespace engine
