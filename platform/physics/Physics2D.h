#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

namespace engine {

// Queries over the PhysicsWorld added to the current world. They see the world as it is now:
// colliders enabled or moved this frame count at once. Triggers are found too; hidden objects
// never are. With no PhysicsWorld they find nothing. The pointers returned are valid until
// the next destroy or scene load; keep a Handle to hold on to one.
class Physics2D {
 public:
  // The collider containing the point whose object is on a layer of the mask; when several
  // do, the one whose object was created last (the topmost). nullptr when none.
  static Collider* OverlapPoint(Vec2 worldPoint, uint32_t layerMask = kAllLayers);
  // The topmost collider overlapping the circle (centre and radius in world units; a
  // negative radius counts as zero), or nullptr.
  static Collider* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  // Every collider overlapping the circle, in the creation order of their objects.
  static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius,
                                                 uint32_t layerMask = kAllLayers);
};

}  // namespace engine
