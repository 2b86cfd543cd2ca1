#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/physics/FreshOnCopy.h"

class b2Body;

namespace engine {

class PhysicsWorld;

// Makes its object move under physics: a dynamic body (or a kinematic one) that the colliders
// of the object and of its children belong to. After each physics step the body's position,
// and its rotation unless frozen, are written to the transform; moving the transform teleports
// the body before the next step. Fields changed at run time apply at the next step.
class Rigidbody2D : public Behaviour<Rigidbody2D> {
 public:
  // Multiplies the PhysicsWorld's gravity for this body; 0 floats.
  float gravityScale = 1.0f;
  // Contacts never turn the body; its rotation stays what the transform says.
  bool freezeRotation = true;
  // Moved only by its velocity: ignores gravity, forces and pushes, and pushes others. It
  // touches dynamic bodies only: no contacts with static colliders or other kinematic bodies.
  bool isKinematic = false;
  // Kilograms, spread over its colliders. A mass that is not positive is logged and taken as 1.
  float mass = 1.0f;

  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D&) = default;
  ~Rigidbody2D() override;

  // World units per second. Set before the body exists (before OnEnable, or with no
  // PhysicsWorld yet), it is kept and given to the body when made.
  Vec2 velocity() const;
  void SetVelocity(Vec2 unitsPerSecond);
  // Newtons, acting through the next physics step only.
  void AddForce(Vec2 force);
  // Newton-seconds, changing the velocity at once by impulse / mass.
  void AddImpulse(Vec2 impulse);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // What the PhysicsWorld built for this body; cleared when the body or the world goes.
  struct Link {
    PhysicsWorld* physics = nullptr;
    b2Body* body = nullptr;
    uint64_t placedVersion = 0;
    // The fixtures or the body's kind changed: the mass must be set again.
    bool massDirty = false;
    float appliedMass = 0.0f;
    // What was asked for while no body existed.
    Vec2 pendingVelocity{};
    Vec2 pendingForce{};
    Vec2 pendingImpulse{};
  };
  FreshOnCopy<Link> link_;
};

}  // namespace engine
