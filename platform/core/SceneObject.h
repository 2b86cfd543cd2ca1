#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace engine {

class Component;
class World;

// An object of a scene: a name, a tag, a layer, a shown/hidden flag, a transform and its
// components. Owned by the world; reach it from elsewhere through a Handle<SceneObject>.
class SceneObject {
 public:
  std::string name;
  std::string tag = "Untagged";
  // Physics layer, 0..31; 0 is the default layer.
  int layer = 0;

  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  // Shown in the hierarchy: this object and every parent are shown.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object. Does nothing when the flag does not change; otherwise the
  // components of every object whose shown-in-hierarchy state changes get OnEnable or
  // OnDisable, and the routines of those hidden end.
  void SetActive(bool shown);
  bool CompareTag(std::string_view t) const { return tag == t; }

  // A template (or a part of one) is never updated, found, drawn or simulated.
  bool isTemplate() const { return isTemplate_; }
  World& world() const { return *world_; }

  // Adds a component, constructed with `args`. On a shown object outside scene building it
  // gets Awake and OnEnable at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // The first component of type T (or derived from it), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // The first T on this object or on a descendant, depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const {
    if (!includeHidden && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* child : transform_.children()) {
      if (T* t = child->GetComponentInChildren<T>(includeHidden)) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Handle<SceneObject> handle() const {
    return Handle<SceneObject>(anchor_, const_cast<SceneObject*>(this));
  }
  // Position in the order of creation: finding and updating follow it.
  uint64_t creationIndex() const { return creationIndex_; }
  // Counts the objects and components made and freed, in any world: what was looked up among
  // an object's components stays valid while this stands still.
  static uint64_t componentChanges();

 private:
  friend class World;
  friend class Transform;
  SceneObject(World& world, std::string objectName, uint64_t creationIndex, bool isTemplate);

  void Attach(std::unique_ptr<Component> component);
  void ParentChanged();
  static void NoteComponentChange();

  World* world_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Anchor> anchor_;
  uint64_t creationIndex_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isTemplate_ = false;
  bool keptAcrossLoads_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
