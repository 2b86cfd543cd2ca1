#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"
#include "platform/physics/FreshOnCopy.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// The area of an object that the physics world knows: the base of BoxCollider2D and
// CircleCollider2D.
//
// A collider on an object with a Rigidbody2D, or below one in the parent chain, is a part of
// that rigid body; any other collider is static. It takes part (contacts, queries) only while
// enabled on a shown object, from its OnEnable to its OnDisable. Field changes made at run
// time (size, radius, offset, isTrigger) and moves of its transform apply at the next physics
// step or query.
class Collider : public Component {
 public:
  // A trigger reports OnTriggerEnter and pushes nothing; queries still find it.
  bool isTrigger = false;
  // Centre of the shape in the object's local units (scaled and turned with the object).
  Vec2 offset{};

  Collider() = default;
  Collider(const Collider&) = default;
  ~Collider() override;

  // Whether the world point lies inside this collider (edges count as inside). False while
  // it takes no part, or when no PhysicsWorld is added to the current world.
  bool OverlapPoint(Vec2 world) const;
  // The enabled rigid body on this object or the nearest parent that has one, or nullptr.
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape before the object's scale, centred on the object's origin (offset aside).
  struct Shape {
    bool isCircle = false;
    // Box: half the size; circle: x is the radius. Object-local units.
    Vec2 extents{};
  };
  virtual Shape LocalShape() const = 0;

 private:
  friend class PhysicsWorld;

  // What the PhysicsWorld built for this collider; owned by that PhysicsWorld, which clears
  // it when the fixture or the world goes.
  struct Link {
    PhysicsWorld* physics = nullptr;
    b2Fixture* fixture = nullptr;
    // The static body of a collider without a rigid body; nullptr when on a rigid body.
    b2Body* ownBody = nullptr;
    Handle<Rigidbody2D> host;
    // The shape as last built, in its body's frame: a change rebuilds the fixture.
    Vec2 builtCenter{};
    Vec2 builtExtents{};
    float builtAngleDegrees = 0.0f;
    bool builtCircle = false;
    bool builtTrigger = false;
    uint64_t placedVersion = 0;
  };
  FreshOnCopy<Link> link_;
};

// The base of the concrete colliders: supplies Clone from the class's copy constructor.
template <class T>
class ColliderOf : public Collider {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
  bool RunsEachFrame() const override { return kHasFrameMoments<T>; }
  Handle<T> self() const { return HandleAs<T>(const_cast<T*>(static_cast<const T*>(this))); }
};

}  // namespace engine
