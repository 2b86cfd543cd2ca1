#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Vec2.h"

namespace engine {

// The running game: every scene object, the active scene, the frame loop and the routines.
// One world exists at a time (World::Current()); everything runs on the main thread.
//
// One call of Frame(delta):
//   1. Start of every shown, enabled component not yet started, in creation order
//   2. fixed steps of kFixedStepSeconds, as many as the time needs (at most
//      kMaxFixedStepsPerFrame): physics step, then contact callbacks       (subsystems)
//   3. the keyboard's focus keys (a key's tap becomes a pointer press); a press on a UI element
//      is the UI's alone; pointer moments on colliders for a press the UI did not take, then UI
//      events                                                              (subsystems)
//   4. Update of every started, enabled, shown component, in creation order
//   5. routines whose wait is over, in the order they were started
//   6. LateUpdate, as Update
//   7. pending destroys whose delay is over; then a pending scene load or quit
//   -  EndOfFrame of the subsystems (the store commits here), then, in a frame that loaded a
//      scene, Flush of the subsystems (the store commits what it held back); drawing follows,
//      outside.
//
// While the game is paused (SetGamePaused, a mini-game's pause panel) a frame is frozen game
// time: Time::delta() is 0 and Time::now() stands still, so
//   1. Start runs as usual (a panel shown while paused starts);
//   2. no fixed step: physics stands still;
//   3. UI events only: no pointer moments on colliders (the world cannot be played);
//   4. Update only of components that run while paused (Component::RunsWhilePaused);
//   5. no routine resumes: every wait stands still where it is;
//   6. LateUpdate as 4;
//   7. pending destroys without a delay, then a pending scene load (which ends the pause) or quit;
//   -  EndOfFrame as usual.
//
// Scene load (asked for with LoadScene, done in step 7): every object not kept across loads
// gets OnDisable and OnDestroy, one object after the other in creation order, and is freed;
// the new scene's builder creates its objects; then each shown object's components get Awake
// and OnEnable, in creation order, before any of them starts. A load asked for during that
// pass replaces the new scene at once, before anything of it starts.
//
// A moment or routine step that throws ends there; the world logs one error line and goes on
// with the next handler. Game code catches nothing.
class World {
 public:
  static constexpr float kFixedStepSeconds = 0.02f;
  static constexpr int kMaxFixedStepsPerFrame = 5;
  // Loads asked for while a scene is being created, one after the other, before giving up.
  static constexpr int kMaxChainedLoads = 16;

  struct SceneInfo {
    std::string name;
    int buildIndex = -1;
  };

  explicit World(SceneList scenes = {});
  // Frees everything without moments; call Shutdown first for an orderly app quit.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  // --- Scenes -----------------------------------------------------------------------------
  // Creates scene 0 now, as the app does at launch.
  void StartGame();
  // Asks for a load at the end of this frame; an unknown scene is logged and ignored.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  const SceneInfo& ActiveScene() const { return active_; }
  const SceneList& scenes() const { return scenes_; }
  bool loadPending() const { return pendingLoad_.has_value(); }

  // --- Objects ------------------------------------------------------------------------------
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // An object tree that belongs to no running part of the scene: it is never updated, found,
  // drawn or simulated, and only serves to be copied. It goes with its scene unless kept.
  SceneObject& CreateTemplate(std::string name);
  // Deep copy of `original` at a world position and rotation, shown, with its name.
  SceneObject& Instantiate(const SceneObject& original, Vec2 position, float rotation,
                           SceneObject* parent = nullptr);
  // Deep copy under `parent`: keepLocal keeps the original's local values under the new
  // parent; otherwise the copy keeps the original's world position and rotation.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, bool keepLocal);
  // Destroys the object and its children at the end of the frame in which `delaySeconds` of
  // game time have passed; until then it still exists.
  void Destroy(SceneObject& object, float delaySeconds = 0.0f);
  // Removes one component from its object at the end of the frame (OnDisable, OnDestroy);
  // the object and its other components stay.
  void Destroy(Component& component);
  // The object's whole tree (from its root) survives scene loads.
  void KeepAcrossLoads(SceneObject& object);

  // Finding: shown, non-template objects only, first in creation order.
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& o : objects_) {
      if (!Findable(*o)) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
      if (!Findable(*o)) continue;
      for (const auto& c : o->components()) {
        if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
      }
    }
    return found;
  }
  // Every existing object in creation order, templates and hidden ones included.
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // --- Frames and the app -----------------------------------------------------------------
  void Frame(float deltaSeconds);
  // App pause (background): OnAppPause(paused) to every enabled component of a shown object,
  // then Flush of the subsystems.
  void Pause(bool paused);
  // The game's own pause, inside the running app (see the frame above); a scene load ends it.
  void SetGamePaused(bool paused) { gamePaused_ = paused; }
  bool gamePaused() const { return gamePaused_; }
  // Game time at which the next timed step falls due (the end of a routine's Wait, a delayed
  // destroy), later than now; infinity when none waits or the game is paused. What the
  // desktop loop sleeps until when nothing else asks for a frame.
  double NextTimedStep() const;
  // Quits at the end of this frame (game code's Quit()).
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // App quit now: OnAppQuit to every component, then every object is destroyed as at a scene
  // change, then the subsystems' EndOfFrame and Flush run once more. The world stays, empty.
  void Shutdown();
  bool running() const { return running_; }

  void AddSubsystem(Subsystem* subsystem);
  void RemoveSubsystem(Subsystem* subsystem);
  template <class T>
  T* GetSubsystem() const {
    for (Subsystem* s : subsystems_) {
      if (T* t = dynamic_cast<T*>(s)) return t;
    }
    return nullptr;
  }

  // --- Engine use -------------------------------------------------------------------------
  // Runs one handler of `component`; an exception is logged as one line and swallowed.
  template <class F>
  void Guard(Component* component, const char* moment, F&& handler) {
    try {
      handler();
    } catch (const std::exception& e) {
      LogException(component, moment, e.what());
    } catch (...) {
      LogException(component, moment, "unknown exception");
    }
  }
  RoutineHandle StartRoutineOn(Component& owner, Routine routine);
  void StopRoutinesOf(const Component& owner);
  int routineCount() const;

 private:
  friend class SceneObject;
  friend class Component;

  struct RoutineEntry {
    Routine::Handle coroutine;
    Component* owner = nullptr;
    RoutineHandle state;
    bool running = false;
  };
  struct PendingDestroy {
    Handle<SceneObject> object;
    double at = 0.0;
  };

  SceneObject& NewObject(std::string name, bool isTemplate);
  SceneObject& CopyTree(const SceneObject& source, SceneObject* parent);
  bool Findable(const SceneObject& o) const {
    return !o.isTemplate_ && !o.destroyed_ && o.activeInHierarchy_;
  }
  bool DeferringActivation() const { return building_ || deferActivation_ > 0; }

  void ComponentAttached(Component& c);
  void ActivateTree(SceneObject& root);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void RefreshHierarchy(SceneObject& o);
  void SetEnabled(Component& c, bool on);

  void RunStarts();
  void RunFixedSteps(float deltaSeconds);
  void RunUpdates(bool late);
  void RunRoutines();
  void ResumeRoutine(size_t index);
  void FinishRoutine(RoutineEntry& entry);
  void RunPendingDestroys();
  void RunPendingComponentDestroys();
  // True when a scene was loaded.
  bool RunPendingLoad();
  void FlushSubsystems();
  void BuildScene(int buildIndex);
  // OnDisable/OnDestroy for the doomed objects, then frees them.
  void DestroyObjects(const std::vector<SceneObject*>& roots);
  void Compact();
  void LogException(Component* component, const char* moment, const char* what);

  SceneList scenes_;
  SceneInfo active_;
  std::optional<int> pendingLoad_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  // Those of components_ whose class has an Update or LateUpdate (Component::RunsEachFrame), in
  // the same order.
  std::vector<Component*> updated_;
  std::vector<Component*> pendingStart_;
  // RunStarts' working list, kept for its storage.
  std::vector<Component*> startBatch_;
  std::vector<RoutineEntry> routines_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<Handle<Component>> pendingComponentDestroys_;
  std::vector<Subsystem*> subsystems_;
  uint64_t nextCreationIndex_ = 0;
  double fixedAccumulator_ = 0.0;
  int deferActivation_ = 0;
  bool building_ = false;
  bool needsCompaction_ = false;
  bool quitRequested_ = false;
  bool running_ = false;
  bool gamePaused_ = false;
};

}  // namespace engine
