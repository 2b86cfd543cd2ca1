#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Half a side or a radius below this makes shapes Box2D cannot solve (it asserts on a box of
// no area), so smaller ones are raised to it. A scale passing through zero (a pop-in) is
// normal; only a size field that is not positive is bad data worth a log line.
constexpr float kMinExtentUnits = b2_linearSlop;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// Half the side of the box that finds the candidates of a point query.
constexpr float kPointProbeUnits = 1e-4f;

// Every collider and rigid body between its OnEnable and its OnDisable, in the order they were
// enabled. Kept apart from any PhysicsWorld so that one added later, or a new one after a
// restart, finds what it must build.
std::vector<Collider*>& LiveColliders() {
  static std::vector<Collider*> live;
  return live;
}
std::vector<Rigidbody2D*>& LiveBodies() {
  static std::vector<Rigidbody2D*> live;
  return live;
}

template <class T>
void Unlist(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

Collider* ColliderOfFixture(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool OnLayer(const Collider& c, uint32_t layerMask) {
  return (LayerBit(c.gameObject().layer) & layerMask) != 0;
}

// Creation order of the objects, then order on the object: "topmost" is the last.
void SortByCreation(std::vector<Collider*>& found) {
  auto key = [](const Collider* c) {
    const auto& parts = c->gameObject().components();
    const auto at =
        std::find_if(parts.begin(), parts.end(), [c](const auto& part) { return part.get() == c; });
    return std::pair(c->gameObject().creationIndex(), at - parts.begin());
  };
  std::sort(found.begin(), found.end(),
            [&key](const Collider* a, const Collider* b) { return key(a) < key(b); });
}

float AtLeastMinimum(float extent) { return extent >= kMinExtentUnits ? extent : kMinExtentUnits; }

}  // namespace

struct PhysicsWorld::Impl : b2ContactListener {
  struct Began {
    Handle<Collider> a;
    Handle<Collider> b;
    bool trigger = false;
  };

  b2World world{b2Vec2(0.0f, -9.81f)};
  std::vector<Began> began;

  Impl() {
    world.SetContactListener(this);
    // A sleeping body misses a static collider teleported onto it (Box2D only updates
    // contacts with an awake side); our scenes are small enough to keep every body awake.
    world.SetAllowSleeping(false);
  }

  // Inside the step nothing of the game may run: only note the pair for after it.
  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    began.push_back({HandleTo(ColliderOfFixture(a)), HandleTo(ColliderOfFixture(b)),
                     a->IsSensor() || b->IsSensor()});
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // The b2World frees every body and fixture with it; the components only forget them.
  for (Collider* c : LiveColliders()) {
    if (c->link_.value.physics == this) c->link_.value = {};
  }
  for (Rigidbody2D* rb : LiveBodies()) {
    Rigidbody2D::Link& link = rb->link_.value;
    if (link.physics != this) continue;
    link.physics = nullptr;
    link.body = nullptr;
  }
  if (World* world = World::CurrentOrNull()) world->RemoveSubsystem(this);
}

PhysicsWorld* PhysicsWorld::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->GetSubsystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Enlist(Collider& collider) {
  auto& live = LiveColliders();
  if (std::find(live.begin(), live.end(), &collider) == live.end()) live.push_back(&collider);
}

void PhysicsWorld::Dismiss(Collider& collider) {
  Unlist(LiveColliders(), &collider);
  if (PhysicsWorld* physics = collider.link_.value.physics) physics->DropFixture(collider);
}

void PhysicsWorld::Enlist(Rigidbody2D& body) {
  auto& live = LiveBodies();
  if (std::find(live.begin(), live.end(), &body) == live.end()) live.push_back(&body);
}

void PhysicsWorld::Dismiss(Rigidbody2D& body) {
  Unlist(LiveBodies(), &body);
  if (PhysicsWorld* physics = body.link_.value.physics) physics->DropBody(body);
}

// --- Sync -----------------------------------------------------------------------------------

void PhysicsWorld::Sync() {
  assert(!impl_->world.IsLocked() &&
         "PhysicsWorld::Sync: called from inside a Box2D step; queries belong after the step");
  impl_->world.SetGravity(ToB2(gravity));
  // Bodies first, so that colliders find the bodies they belong to.
  for (Rigidbody2D* rb : LiveBodies()) SyncBody(*rb);
  for (Collider* c : LiveColliders()) SyncCollider(*c);
  for (Rigidbody2D* rb : LiveBodies()) {
    if (rb->link_.value.massDirty || rb->mass != rb->link_.value.appliedMass) ApplyMass(*rb);
    ApplyPending(*rb);
  }
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
  Rigidbody2D::Link& link = rb.link_.value;
  if (link.physics && link.physics != this) link.physics->DropBody(rb);
  const Transform& t = rb.transform();
  const b2BodyType type = rb.isKinematic ? b2_kinematicBody : b2_dynamicBody;
  if (!link.body) {
    b2BodyDef def;
    def.type = type;
    def.position = ToB2(t.position());
    def.angle = t.rotation() * kRadiansPerDegree;
    def.fixedRotation = rb.freezeRotation;
    def.gravityScale = rb.gravityScale;
    def.linearVelocity = ToB2(link.pendingVelocity);
    link.pendingVelocity = {};
    link.body = impl_->world.CreateBody(&def);
    link.physics = this;
    link.placedVersion = t.version();
    link.massDirty = true;
    return;
  }
  b2Body& body = *link.body;
  if (t.version() != link.placedVersion) {
    body.SetTransform(ToB2(t.position()), t.rotation() * kRadiansPerDegree);
    link.placedVersion = t.version();
  }
  // Both of these reset the mass from the fixtures' densities.
  if (body.GetType() != type) {
    body.SetType(type);
    link.massDirty = true;
  }
  if (body.IsFixedRotation() != rb.freezeRotation) {
    body.SetFixedRotation(rb.freezeRotation);
    link.massDirty = true;
  }
  if (body.GetGravityScale() != rb.gravityScale) body.SetGravityScale(rb.gravityScale);
}

void PhysicsWorld::SyncCollider(Collider& c) {
  Collider::Link& link = c.link_.value;
  if (link.physics && link.physics != this) link.physics->DropFixture(c);

  // Only a live rigid body can have a body in this world: without any, the search of the
  // collider's parents (every collider, every frame) is spared.
  Rigidbody2D* host = LiveBodies().empty() ? nullptr : c.attachedRigidbody();
  // A rigid body enabled later in this same activation pass has no body yet.
  if (host && host->link_.value.physics != this) host = nullptr;
  SceneObject& hostObject = host ? host->gameObject() : c.gameObject();

  // The shape in the frame of the body it belongs to, from local values only: a moving rigid
  // body rewrites its transform every step, and a centre recomputed through world positions
  // would drift by rounding and rebuild the fixture (beginning its contacts again) each time.
  Vec2 center = c.offset;
  float angleDegrees = 0.0f;
  for (SceneObject* o = &c.gameObject(); o != &hostObject; o = o->transform().parent()) {
    const Transform& t = o->transform();
    center = center.Scaled(t.localScale()).Rotated(t.localRotation()) + t.localPosition();
    angleDegrees += t.localRotation();
  }
  center = center.Scaled(hostObject.transform().lossyScale());

  const Collider::Shape local = c.LocalShape();
  const Vec2 scale = c.transform().lossyScale();
  const Vec2 absScale{std::fabs(scale.x), std::fabs(scale.y)};
  const bool badSize = !(local.extents.x > 0.0f) || !(local.extents.y > 0.0f);
  Vec2 extents = local.isCircle ? Vec2{local.extents.x * std::max(absScale.x, absScale.y), 0.0f}
                                : local.extents.Scaled(absScale);
  extents = {AtLeastMinimum(extents.x), local.isCircle ? 0.0f : AtLeastMinimum(extents.y)};

  const bool unchanged = link.fixture && link.host.get() == host &&
                         link.builtCircle == local.isCircle && link.builtCenter == center &&
                         link.builtExtents == extents && link.builtAngleDegrees == angleDegrees &&
                         link.builtTrigger == c.isTrigger;
  if (!unchanged) {
    if (link.fixture) DropFixture(c);
    if (badSize) {
      Log::Error("physics: collider on \"" + c.gameObject().name +
                 "\" has a size or radius that is not positive; using the smallest there is");
    }
    const Transform& t = c.transform();
    b2Body* body = nullptr;
    if (host) {
      body = host->link_.value.body;
      host->link_.value.massDirty = true;
    } else {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(t.position());
      def.angle = t.rotation() * kRadiansPerDegree;
      body = impl_->world.CreateBody(&def);
      link.ownBody = body;
      link.placedVersion = t.version();
    }
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (local.isCircle) {
      circle.m_p = ToB2(center);
      circle.m_radius = extents.x;
      def.shape = &circle;
    } else {
      box.SetAsBox(extents.x, extents.y, ToB2(center), angleDegrees * kRadiansPerDegree);
      def.shape = &box;
    }
    def.density = 1.0f;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    link.fixture = body->CreateFixture(&def);
    link.physics = this;
    link.host = HandleTo(host);
    link.builtCenter = center;
    link.builtExtents = extents;
    link.builtAngleDegrees = angleDegrees;
    link.builtCircle = local.isCircle;
    link.builtTrigger = c.isTrigger;
    return;
  }
  if (link.ownBody && c.transform().version() != link.placedVersion) {
    const Transform& t = c.transform();
    link.ownBody->SetTransform(ToB2(t.position()), t.rotation() * kRadiansPerDegree);
    link.placedVersion = t.version();
  }
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
  Rigidbody2D::Link& link = rb.link_.value;
  link.massDirty = false;
  link.appliedMass = rb.mass;
  if (link.body->GetType() != b2_dynamicBody) return;
  float mass = rb.mass;
  if (!(mass > 0.0f)) {
    Log::Error("physics: Rigidbody2D on \"" + rb.gameObject().name +
               "\" has a mass that is not positive; using 1");
    mass = 1.0f;
  }
  // The fixtures (density 1) give the centre and the spread; the mass is scaled to the one set.
  link.body->ResetMassData();
  b2MassData data;
  link.body->GetMassData(&data);
  data.I = data.mass > 0.0f ? data.I * (mass / data.mass) : 0.0f;
  data.mass = mass;
  link.body->SetMassData(&data);
}

void PhysicsWorld::ApplyPending(Rigidbody2D& rb) {
  Rigidbody2D::Link& link = rb.link_.value;
  if (link.pendingForce != Vec2{}) link.body->ApplyForceToCenter(ToB2(link.pendingForce), true);
  if (link.pendingImpulse != Vec2{}) {
    link.body->ApplyLinearImpulseToCenter(ToB2(link.pendingImpulse), true);
  }
  link.pendingForce = {};
  link.pendingImpulse = {};
}

// --- Dropping -------------------------------------------------------------------------------

void PhysicsWorld::DropFixture(Collider& c) {
  Collider::Link& link = c.link_.value;
  if (link.ownBody) {
    impl_->world.DestroyBody(link.ownBody);
  } else if (Rigidbody2D* host = link.host.get(); host && link.fixture) {
    host->link_.value.body->DestroyFixture(link.fixture);
    host->link_.value.massDirty = true;
  }
  link = {};
}

void PhysicsWorld::DropBody(Rigidbody2D& rb) {
  Rigidbody2D::Link& link = rb.link_.value;
  // Box2D frees the body's fixtures with it: their colliders must forget them first.
  for (Collider* c : LiveColliders()) {
    if (c->link_.value.physics == this && c->link_.value.host.get() == &rb) c->link_.value = {};
  }
  if (link.body) impl_->world.DestroyBody(link.body);
  link.body = nullptr;
  link.physics = nullptr;
}

// --- The step -------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float stepSeconds) {
  Sync();
  impl_->world.Step(stepSeconds, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* rb : LiveBodies()) WriteBack(*rb);
  DeliverContacts();
}

void PhysicsWorld::WriteBack(Rigidbody2D& rb) {
  Rigidbody2D::Link& link = rb.link_.value;
  if (!link.body || link.physics != this) return;
  Transform& t = rb.transform();
  t.SetPosition(FromB2(link.body->GetPosition()));
  if (!rb.freezeRotation) t.SetRotation(link.body->GetAngle() / kRadiansPerDegree);
  link.placedVersion = t.version();
}

void PhysicsWorld::DeliverContacts() {
  World* world = World::CurrentOrNull();
  std::vector<Impl::Began> began;
  began.swap(impl_->began);
  if (!world) return;
  auto taking = [](const Handle<Collider>& h) { return h && h->isActiveAndEnabled(); };
  for (const Impl::Began& pair : began) {
    for (int side = 0; side < 2; ++side) {
      const Handle<Collider>& self = side == 0 ? pair.a : pair.b;
      const Handle<Collider>& other = side == 0 ? pair.b : pair.a;
      if (!taking(self) || !taking(other)) break;
      // Handlers may add components or hide and destroy either object: walk handles.
      std::vector<Handle<Component>> receivers;
      for (const auto& part : self->gameObject().components()) receivers.push_back(part->handle());
      for (const Handle<Component>& receiver : receivers) {
        Component* c = receiver.get();
        if (!c || !taking(self) || !taking(other)) continue;
        Collider& otherCollider = *other;
        if (pair.trigger) {
          world->Guard(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(otherCollider); });
        } else {
          world->Guard(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(otherCollider); });
        }
      }
    }
  }
}

// --- Queries --------------------------------------------------------------------------------

namespace {

// Gathers the colliders taking part whose fixtures pass `test`.
template <class Test>
class Gather : public b2QueryCallback {
 public:
  Gather(uint32_t layerMask, Test test) : layerMask_(layerMask), test_(std::move(test)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider* c = ColliderOfFixture(fixture);
    if (c && c->isActiveAndEnabled() && OnLayer(*c, layerMask_) && test_(*fixture)) {
      found.push_back(c);
    }
    return true;
  }
  std::vector<Collider*> found;

 private:
  uint32_t layerMask_;
  Test test_;
};

}  // namespace

std::vector<Collider*> PhysicsWorld::CollidersAt(Vec2 worldPoint, uint32_t layerMask) {
  if (layerMask == 0) return {};
  Sync();
  const b2Vec2 p = ToB2(worldPoint);
  Gather gather(layerMask, [p](const b2Fixture& f) { return f.TestPoint(p); });
  b2AABB box;
  box.lowerBound = p - b2Vec2(kPointProbeUnits, kPointProbeUnits);
  box.upperBound = p + b2Vec2(kPointProbeUnits, kPointProbeUnits);
  impl_->world.QueryAABB(&gather, box);
  SortByCreation(gather.found);
  return gather.found;
}

std::vector<Collider*> PhysicsWorld::CollidersInCircle(Vec2 center, float radius,
                                                       uint32_t layerMask) {
  if (layerMask == 0) return {};
  Sync();
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f);
  b2Transform at;
  at.Set(ToB2(center), 0.0f);
  Gather gather(layerMask, [&](const b2Fixture& f) {
    return b2TestOverlap(&circle, 0, f.GetShape(), 0, at, f.GetBody()->GetTransform());
  });
  b2AABB box;
  box.lowerBound = ToB2(center) - b2Vec2(circle.m_radius, circle.m_radius);
  box.upperBound = ToB2(center) + b2Vec2(circle.m_radius, circle.m_radius);
  impl_->world.QueryAABB(&gather, box);
  SortByCreation(gather.found);
  return gather.found;
}

bool PhysicsWorld::Contains(const Collider& collider, Vec2 worldPoint) {
  Sync();
  const Collider::Link& link = collider.link_.value;
  return link.fixture && link.physics == this && link.fixture->TestPoint(ToB2(worldPoint));
}

}  // namespace engine
