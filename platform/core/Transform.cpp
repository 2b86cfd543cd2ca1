/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by recursing up the parent chain, so moving a parent needs no update of its children's values.
 * World setters convert to local and go through the local setters, which skip Changed() when the
 * value is the same.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "platform/core/SceneObject.h"

namespace engine {

Vec2 Transform::TransformPoint(Vec2 local) const {
  // The order is scale, rotate, move. With scale 2, rotation 180 and position (5, 0), the point
  // (1, 0) becomes (2, 0), then (-2, 0), then (3, 0).
  Vec2 p = local.Scaled(localScale_).Rotated(localRotation_) + localPosition_;
  return parent_ ? parent_->transform().TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  Vec2 p = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
  p = (p - localPosition_).Rotated(-localRotation_);
  // A zero scale flattens that axis and loses the coordinate, so 0 is given instead of dividing by
  // zero.
  return {localScale_.x != 0.0f ? p.x / localScale_.x : 0.0f,
          localScale_.y != 0.0f ? p.y / localScale_.y : 0.0f};
}

Vec2 Transform::position() const {
  return parent_ ? parent_->transform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 world) {
  SetLocalPosition(parent_ ? parent_->transform().InverseTransformPoint(world) : world);
}

void Transform::SetLocalPosition(Vec2 local) {
  if (local == localPosition_) return;
  localPosition_ = local;
  Changed();
}

float Transform::rotation() const {
  // Angles are added without wrapping: 350 under a parent at 20 reads 370.
  return parent_ ? parent_->transform().rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
  SetLocalRotation(parent_ ? worldDegrees - parent_->transform().rotation() : worldDegrees);
}

void Transform::SetLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  Changed();
}

void Transform::SetLocalScale(Vec2 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  Changed();
}

Vec2 Transform::lossyScale() const {
  // Multiplies axis by axis and ignores rotation, so under a turned parent with unequal scales it
  // is not the exact world shape.
  return parent_ ? parent_->transform().lossyScale().Scaled(localScale_) : localScale_;
}

uint64_t Transform::version() const {
  // Summed up the chain so that an ancestor's count shows here too: 2 under a parent at 3 reads 5.
  return parent_ ? version_ + parent_->transform().version() : version_;
}

void Transform::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Starts at the new parent itself, so making an object its own parent is caught too. A cycle
  // would make the recursive getters endless.
  for (SceneObject* p = parent; p; p = p->transform().parent_) {
    assert(p != owner_ && "SetParent: an object cannot become a child of its own child");
  }
  // Read before relinking, because both go through parent_.
  const Vec2 worldPosition = position();
  const float worldRotation = rotation();
  if (parent_) {
    auto& siblings = parent_->transform().children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), owner_), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->transform().children_.push_back(owner_);
  // Scale is not converted, so the world size may change under a scaled parent; without keepWorld
  // the local values stand and the object may jump.
  if (keepWorld) {
    localPosition_ = worldPosition;
    localRotation_ = worldRotation;
    if (parent_) {
      localPosition_ = parent_->transform().InverseTransformPoint(worldPosition);
      localRotation_ = worldRotation - parent_->transform().rotation();
    }
  }
  Changed();
  // Comes last because it reads the new parent link.
  owner_->ParentChanged();
}

SceneObject& Transform::GetChild(int index) const {
  assert(index >= 0 && index < childCount() && "GetChild: index out of range, check childCount()");
  return *children_[static_cast<size_t>(index)];
}

SceneObject* Transform::Find(std::string_view childName) const {
  // Looks at direct children only; with equal names the earliest in child order wins.
  for (SceneObject* child : children_) {
    if (child->name == childName) return child;
  }
  return nullptr;
}

SceneObject& Transform::root() {
  SceneObject* o = owner_;
  while (o->transform().parent_) o = o->transform().parent_;
  return *o;
}

}  // namespace engine
