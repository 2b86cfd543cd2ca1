/*
 * Enabling only lists the collider with PhysicsWorld, whose next sync builds the fixture;
 * disabling or destroying it unlists it and drops the fixture at once.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

// The world frees objects without moments at its end: the fixture must still go.
Collider::~Collider() { PhysicsWorld::Dismiss(*this); }

void Collider::OnEnable() { PhysicsWorld::Enlist(*this); }

void Collider::OnDisable() { PhysicsWorld::Dismiss(*this); }

bool Collider::OverlapPoint(Vec2 world) const {
  if (!isActiveAndEnabled()) return false;
  PhysicsWorld* physics = PhysicsWorld::Current();
  return physics && physics->Contains(*this, world);
}

Rigidbody2D* Collider::attachedRigidbody() const {
  for (SceneObject* o = &gameObject(); o; o = o->transform().parent()) {
    Rigidbody2D* body = o->GetComponent<Rigidbody2D>();
    // A disabled body does not end the search: an enabled one higher up still takes the collider.
    if (body && body->isActiveAndEnabled()) return body;
  }
  return nullptr;
}

}  // namespace engine
