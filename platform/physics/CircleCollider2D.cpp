/*
 * Repeats the radius in y because PhysicsWorld's size check tests both extents.
 */
#include "platform/physics/CircleCollider2D.h"

namespace engine {

Collider::Shape CircleCollider2D::LocalShape() const { return {true, {radius, radius}}; }

}  // namespace engine
