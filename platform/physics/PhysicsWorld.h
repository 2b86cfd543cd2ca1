#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/core/Vec2.h"

namespace engine {

class Collider;
class Rigidbody2D;

// The physics of the scene: owns the Box2D world and every body and fixture in it. The app
// creates one and adds it to the world (World::AddSubsystem); the owner removes it before it
// goes, and its bodies go with it (colliders left behind then do nothing).
//
// One fixed step:
//   1. Sync: bodies and fixtures made for colliders and rigid bodies enabled since the last
//      step, rebuilt for changed fields, teleported for moved transforms
//   2. Box2D steps (kVelocityIterations, kPositionIterations)
//   3. moving bodies write their position (and rotation unless frozen) to their transforms
//   4. the contacts begun in this step: OnCollisionEnter, or OnTriggerEnter when either
//      collider is a trigger, to every component of both objects (disabled ones too), with
//      the other collider; a pair is skipped from the moment either collider has gone or
//      stopped taking part, so a handler may hide or destroy either object
class PhysicsWorld : public Subsystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  // World units per second squared; read at every step.
  Vec2 gravity{0.0f, -9.81f};

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The PhysicsWorld added to the current world, or nullptr.
  static PhysicsWorld* Current();

  void FixedStep(float stepSeconds) override;
  // Step 1 of a fixed step alone; queries run it first so they see the scene as it is now.
  void Sync();

  // Colliders taking part that contain the point or overlap the circle and whose object is on
  // a layer of the mask, in the creation order of their objects (then component order).
  std::vector<Collider*> CollidersAt(Vec2 worldPoint, uint32_t layerMask);
  std::vector<Collider*> CollidersInCircle(Vec2 center, float radius, uint32_t layerMask);
  bool Contains(const Collider& collider, Vec2 worldPoint);

  // Engine use, from the moments of the physics components.
  static void Enlist(Collider& collider);
  static void Dismiss(Collider& collider);
  static void Enlist(Rigidbody2D& body);
  static void Dismiss(Rigidbody2D& body);

 private:
  struct Impl;

  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider& collider);
  void ApplyMass(Rigidbody2D& body);
  void ApplyPending(Rigidbody2D& body);
  void WriteBack(Rigidbody2D& body);
  // Removes what was built; the component stays enlisted and is built again at the next Sync.
  void DropFixture(Collider& collider);
  void DropBody(Rigidbody2D& body);
  void DeliverContacts();

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
