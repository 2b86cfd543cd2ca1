#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;

// The base of every component. A component lives on one SceneObject, which owns it.
//
// Moments, called by the world (see World.h for the frame's order):
//   Awake      once, when first on a shown object (for a scene: after the whole scene is built)
//   OnEnable   each time it becomes enabled on a shown object (right after Awake the first time)
//   Start      once, in step 1 of the first frame in which it is enabled and shown
//   Update / LateUpdate   every frame while enabled, shown and started
//   OnDisable  each time it stops being enabled and shown, and before OnDestroy
//   OnDestroy  once, when its object is destroyed (at the end of a frame, or at a scene change)
//   OnPointerDown / OnPointerUp / OnPointerOver  the primary pointer on its object's collider
//   OnTriggerEnter / OnCollisionEnter            contacts begun in the last physics step
//   OnAppPause / OnAppQuit                       app moments
//
// Copying a component (Instantiate) copies the derived class's fields; the engine's own state
// (owner, started, routines) starts afresh. Handles in the copy point where the original's did:
// a copy that needs its own parts finds them in Awake.
class Component {
 public:
  Component();
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual std::unique_ptr<Component> Clone() const = 0;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerOver() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}
  // Whether Update and LateUpdate still run while the game is paused (World::SetGamePaused):
  // only what serves the pause itself, such as its panel. Default false.
  virtual bool RunsWhilePaused() const { return false; }
  // Whether its class has an Update or LateUpdate of its own: the world visits only those in
  // a frame's updates, so that the many that have none (pictures, labels, colliders) cost a
  // frame nothing. Answered by Behaviour and ColliderOf from the class itself; true otherwise.
  virtual bool RunsEachFrame() const { return true; }

  SceneObject& gameObject() const { return *object_; }
  Transform& transform() const;

  // An enabled component on a hidden object is not active; see isActiveAndEnabled().
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  template <class T>
  T* GetComponent() const;

  // Runs the routine at once up to its first wait; it then belongs to this component and ends
  // when its object is hidden or destroyed (not when only this component is disabled).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  // A handle to this component that reads empty once it is destroyed.
  template <class T>
  Handle<T> HandleAs(T* self) const {
    return Handle<T>(anchor_, self);
  }
  Handle<Component> handle() const {
    return Handle<Component>(anchor_, const_cast<Component*>(this));
  }

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* object_ = nullptr;
  std::shared_ptr<Anchor> anchor_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  // Whether OnEnable ran without a matching OnDisable yet.
  bool live_ = false;
  bool destroyed_ = false;
};

// Whether T, or a class between it and Component, declares Update or LateUpdate.
template <class T>
constexpr bool kHasFrameMoments = !std::is_same_v<decltype(&T::Update), void (Component::*)()> ||
                                  !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

// The base of the game's components: supplies Clone from the class's copy constructor.
//   class PetController : public engine::Behaviour<PetController> { ... };
template <class T>
class Behaviour : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
  bool RunsEachFrame() const override { return kHasFrameMoments<T>; }
  Handle<T> self() const { return HandleAs<T>(const_cast<T*>(static_cast<const T*>(this))); }
};

// A handle to a component found through a pointer; empty for nullptr.
template <class T>
Handle<T> HandleTo(T* component) {
  return component ? component->HandleAs(component) : Handle<T>();
}

}  // namespace engine

#include "platform/core/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
}  // namespace engine
