/*
 * Forwards static queries to the current PhysicsWorld, which returns nothing for a zero mask and
 * otherwise syncs bodies and colliders before it searches.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Collider* Physics2D::OverlapPoint(Vec2 worldPoint, uint32_t layerMask) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!physics) return nullptr;
  const std::vector<Collider*> found = physics->CollidersAt(worldPoint, layerMask);
  // The hits come sorted by object creation, then by component order on the object, so the last is
  // the topmost.
  return found.empty() ? nullptr : found.back();
}

Collider* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
  const std::vector<Collider*> found = OverlapCircleAll(center, radius, layerMask);
  return found.empty() ? nullptr : found.back();
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!physics) return {};
  return physics->CollidersInCircle(center, radius, layerMask);
}

}  // namespace engine
