/*
 * Sends velocity, force and impulse calls straight to the Box2D body when one is linked, and
 * otherwise stores them in the link's pending fields. Enabling enlists the component with
 * PhysicsWorld; disabling and destruction both dismiss it.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() { PhysicsWorld::Dismiss(*this); }

void Rigidbody2D::OnEnable() { PhysicsWorld::Enlist(*this); }

void Rigidbody2D::OnDisable() { PhysicsWorld::Dismiss(*this); }

Vec2 Rigidbody2D::velocity() const {
  const Link& link = link_.value;
  if (!link.body) return link.pendingVelocity;
  const b2Vec2 v = link.body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 unitsPerSecond) {
  Link& link = link_.value;
  if (link.body) {
    link.body->SetLinearVelocity({unitsPerSecond.x, unitsPerSecond.y});
  } else {
    link.pendingVelocity = unitsPerSecond;
  }
}

void Rigidbody2D::AddForce(Vec2 force) {
  Link& link = link_.value;
  if (link.body) {
    // The true wakes a sleeping body, which would otherwise ignore the force.
    link.body->ApplyForceToCenter({force.x, force.y}, true);
  } else {
    // Adds up, unlike SetVelocity, which overwrites: two calls of (1, 0) leave (2, 0) pending.
    link.pendingForce += force;
  }
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  Link& link = link_.value;
  if (link.body) {
    link.body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
  } else {
    link.pendingImpulse += impulse;
  }
}

}  // namespace engine
