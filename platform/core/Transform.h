#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Vec2.h"

namespace engine {

class SceneObject;

// Where an object is: a position, a rotation in degrees about z (counter-clockwise) and a scale,
// each local to the parent; world values compose the parent chain. Children are kept in the
// order they were attached. Owned by its SceneObject and lives as long as it.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  Vec2 position() const;
  void SetPosition(Vec2 world);
  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 local);
  void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }

  float rotation() const;
  void SetRotation(float worldDegrees);
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);

  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 scale);
  // The product of the scales of the whole parent chain.
  Vec2 lossyScale() const;

  SceneObject* parent() const { return parent_; }
  // Attaches under `parent` (nullptr for a root). With keepWorld the object stays where it is
  // on screen; otherwise its local values are kept.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject& GetChild(int index) const;
  const std::vector<SceneObject*>& children() const { return children_; }
  // The first direct child of that name, or nullptr.
  SceneObject* Find(std::string_view childName) const;
  SceneObject& root();

  // Grows whenever this transform or a parent's moves, turns or scales: how the physics layer
  // notices a moved object without a callback.
  uint64_t version() const;
  // World point of a local point, and back.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

 private:
  friend class SceneObject;
  friend class World;
  void Changed() { ++version_; }

  SceneObject* owner_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  Vec2 localPosition_{};
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
  uint64_t version_ = 0;
};

}  // namespace engine
