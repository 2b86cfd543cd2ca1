/*
 * Runs the game: it owns the scene objects, builds and tears down scenes, and drives components
 * and routines through each frame. Beside the owning object list it keeps lists of plain component
 * pointers. Things die in two stages, first flagged as destroyed and later erased by Compact, so
 * that the loops can run handlers that add or condemn entries. Requests to load, destroy or quit
 * are only noted when made and are carried out near the end of Frame. Awake and OnEnable are held
 * back while a scene is built or a tree is copied, then delivered in one pass.
 */
#include "platform/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Set by the constructor and cleared by the destructor; the world does not own itself through it.
World* gCurrent = nullptr;

// Game time is a sum of frame steps: a wait of 0.5 s over thirty 1/60 s frames must not miss
// its frame by a rounding error.
constexpr double kWaitToleranceSeconds = 1e-6;

std::string TypeName(const Component& c) {
  int status = 0;
  const char* mangled = typeid(c).name();
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : mangled;
  // The demangler allocates its result with malloc, so it is freed here, after the copy into name.
  // Freeing null does nothing.
  std::free(readable);
  return name;
}

// Appends the object, then its descendants, each parent ahead of its children. The result holds
// plain pointers, so callers turn them into handles before they run any handler.
void CollectTree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (SceneObject* child : o.transform().children()) CollectTree(*child, out);
}

}  // namespace

World::World(SceneList scenes) : scenes_(std::move(scenes)) {
  assert(!gCurrent && "World: only one world may exist at a time; destroy the old one first");
  gCurrent = this;
  Time::Reset();
}

World::~World() {
  // Destroying a coroutine frame runs the destructors of its locals, so the frames go while the
  // scene objects still exist.
  for (RoutineEntry& e : routines_) {
    if (e.coroutine) e.coroutine.destroy();
  }
  routines_.clear();
  // Children before parents, so no object outlives the parent its transform points to.
  while (!objects_.empty()) objects_.pop_back();
  if (gCurrent == this) gCurrent = nullptr;
}

World& World::Current() {
  assert(gCurrent && "World::Current: no world exists; create one first");
  return *gCurrent;
}

World* World::CurrentOrNull() { return gCurrent; }

// --- Scenes -------------------------------------------------------------------------------

void World::StartGame() {
  running_ = true;
  // An empty scene list is allowed: the world counts as running, and no load of index 0 is
  // attempted.
  if (scenes_.empty()) return;
  pendingLoad_ = 0;
  RunPendingLoad();
}

void World::LoadScene(std::string_view name) {
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) {
      // A later request overwrites an earlier one that has not been carried out yet, so the last
      // one wins.
      pendingLoad_ = static_cast<int>(i);
      return;
    }
  }
  Log::Error("scene \"" + std::string(name) + "\" is not in the build's scene list; staying in \"" +
             active_.name + "\"");
}

void World::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) {
    Log::Error("scene index " + std::to_string(buildIndex) +
               " is not in the build's scene list; staying in \"" + active_.name + "\"");
    return;
  }
  pendingLoad_ = buildIndex;
}

// Carries out the noted load and then any further load requested meanwhile by the teardown, the
// builder or the Awake and OnEnable pass. A scene that keeps asking for itself is built 16 times;
// the next request is logged and dropped, and the last scene built stays. The result tells whether
// a load was pending on entry.
bool World::RunPendingLoad() {
  const bool loading = pendingLoad_.has_value();
  for (int chained = 0; pendingLoad_ && chained < kMaxChainedLoads; ++chained) {
    const int index = *pendingLoad_;
    // Cleared before the teardown, so that a request made by a handler from here on counts as a
    // new one.
    pendingLoad_.reset();
    gamePaused_ = false;
    std::vector<SceneObject*> doomed;
    for (const auto& o : objects_) {
      // Testing roots is enough: DestroyObjects takes their descendants along, and KeepAcrossLoads
      // puts its mark on the root.
      if (!o->transform().parent() && !o->keptAcrossLoads_ && !o->destroyed_) {
        doomed.push_back(o.get());
      }
    }
    DestroyObjects(doomed);
    BuildScene(index);
  }
  if (pendingLoad_) {
    Log::Error("scene \"" + active_.name + "\" asked for another load " +
               std::to_string(kMaxChainedLoads) + " times while being created; stopped there");
    pendingLoad_.reset();
  }
  return loading;
}

void World::FlushSubsystems() {
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Flush();
}

// Makes the scene active, runs its builder with activation held back, then wakes the new objects
// in creation order. When the builder throws, the error is logged and whatever it had created by
// then is kept and activated.
void World::BuildScene(int buildIndex) {
  active_ = {scenes_[static_cast<size_t>(buildIndex)].name, buildIndex};
  // New objects are appended, so those from this index on are the ones the builder made.
  const size_t firstNew = objects_.size();
  building_ = true;
  try {
    scenes_[static_cast<size_t>(buildIndex)].build(*this);
  } catch (const std::exception& e) {
    Log::Error("scene \"" + active_.name + "\" failed to build: " + e.what());
  }
  building_ = false;
  // Snapshot: objects made by Awake/OnEnable below are activated as they are made.
  std::vector<Handle<SceneObject>> created;
  for (size_t i = firstNew; i < objects_.size(); ++i) created.push_back(objects_[i]->handle());
  for (const Handle<SceneObject>& h : created) {
    SceneObject* o = h.get();
    // A handler earlier in the pass may have hidden this object, so its state is read now and not
    // when the snapshot was taken.
    if (!o || o->destroyed_ || !o->activeInHierarchy_ || o->isTemplate_) continue;
    // Components appended during the pass are activated by their own AddComponent.
    const size_t count = o->components_.size();
    for (size_t i = 0; i < count && i < o->components_.size(); ++i) {
      Activate(*o->components_[i]);
    }
  }
}

// --- Objects ------------------------------------------------------------------------------

SceneObject& World::NewObject(std::string name, bool isTemplate) {
  // The vector holds pointers, so the returned reference stays valid when objects_ grows.
  objects_.push_back(std::unique_ptr<SceneObject>(
      new SceneObject(*this, std::move(name), nextCreationIndex_++, isTemplate)));
  return *objects_.back();
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  SceneObject& o = NewObject(std::move(name), false);
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

SceneObject& World::CreateTemplate(std::string name) { return NewObject(std::move(name), true); }

// Copies one object and, by recursion, its children in their order. The copies are ordinary
// objects even when the source is a template, which is how a template enters the scene. Both
// Instantiate overloads raise deferActivation_ around this call, so no Awake runs on a half-copied
// tree.
SceneObject& World::CopyTree(const SceneObject& source, SceneObject* parent) {
  SceneObject& copy = NewObject(source.name, false);
  copy.tag = source.tag;
  copy.layer = source.layer;
  copy.activeSelf_ = source.activeSelf_;
  // The local values go in first; attaching with keepWorld off then leaves them alone.
  copy.transform_.localPosition_ = source.transform_.localPosition_;
  copy.transform_.localRotation_ = source.transform_.localRotation_;
  copy.transform_.localScale_ = source.transform_.localScale_;
  if (parent) copy.transform_.SetParent(parent, false);
  for (const auto& c : source.components_) copy.Attach(c->Clone());
  for (SceneObject* child : source.transform_.children()) CopyTree(*child, &copy);
  return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, Vec2 position, float rotation,
                                SceneObject* parent) {
  // Held back until the copy has its final pose, so that Awake already sees the requested position
  // and rotation.
  ++deferActivation_;
  SceneObject& copy = CopyTree(original, parent);
  // The root of the copy is shown even if the original was hidden; its children keep their own
  // switches.
  copy.activeSelf_ = true;
  copy.transform_.SetPosition(position);
  copy.transform_.SetRotation(rotation);
  --deferActivation_;
  // Settles activeInHierarchy_ through the tree, which ActivateTree then reads. Both calls may
  // reach the same component, but Activate skips a moment that has already been delivered. While a
  // scene is being built, activation is still held back here and BuildScene's pass wakes the copy.
  RefreshHierarchy(copy);
  ActivateTree(copy);
  return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent, bool keepLocal) {
  const Vec2 worldPosition = original.transform_.position();
  const float worldRotation = original.transform_.rotation();
  ++deferActivation_;
  SceneObject& copy = CopyTree(original, parent);
  copy.activeSelf_ = true;
  // Only position and rotation are converted; the copied local scale is used in both modes.
  if (!keepLocal) {
    copy.transform_.SetPosition(worldPosition);
    copy.transform_.SetRotation(worldRotation);
  }
  --deferActivation_;
  RefreshHierarchy(copy);
  ActivateTree(copy);
  return copy;
}

void World::Destroy(SceneObject& object, float delaySeconds) {
  if (object.destroyed_) return;
  // A handle, because the object may go with its parent or its scene before the delay ends. A
  // negative delay counts as zero. An object queued twice goes at the earlier time, and the other
  // entry is dropped later.
  pendingDestroys_.push_back({object.handle(), Time::now() + std::max(0.0f, delaySeconds)});
}

void World::Destroy(Component& component) {
  if (component.destroyed_) return;
  pendingComponentDestroys_.push_back(component.handle());
}

void World::KeepAcrossLoads(SceneObject& object) {
  object.transform().root().keptAcrossLoads_ = true;
}

SceneObject* World::Find(std::string_view name) const {
  // The cost grows with the number of objects, as it does for the tag searches below.
  for (const auto& o : objects_) {
    if (Findable(*o) && o->name == name) return o.get();
  }
  return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (Findable(*o) && o->tag == tag) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    if (Findable(*o) && o->tag == tag) found.push_back(o.get());
  }
  return found;
}

// --- Lifecycle ------------------------------------------------------------------------------

void World::ComponentAttached(Component& c) {
  // Templates stay out of the lists below, and that is what keeps their components from being
  // started or updated.
  if (c.object_->isTemplate_) return;
  components_.push_back(&c);
  if (c.RunsEachFrame()) updated_.push_back(&c);
  // Queued even when the object is hidden; RunStarts carries the component over until it is shown
  // and enabled.
  pendingStart_.push_back(&c);
  if (!DeferringActivation() && c.object_->activeInHierarchy_) Activate(c);
}

// Wakes the components of the shown objects in the tree, parents first. Handlers can change the
// tree, so it is captured as handles up front and each object is checked again when its turn
// comes.
void World::ActivateTree(SceneObject& root) {
  if (DeferringActivation()) return;
  std::vector<SceneObject*> tree;
  CollectTree(root, tree);
  std::vector<Handle<SceneObject>> handles;
  for (SceneObject* o : tree) handles.push_back(o->handle());
  for (const Handle<SceneObject>& h : handles) {
    SceneObject* o = h.get();
    if (!o || !o->activeInHierarchy_ || o->isTemplate_) continue;
    const size_t count = o->components_.size();
    for (size_t i = 0; i < count && i < o->components_.size(); ++i) Activate(*o->components_[i]);
  }
}

// Gives Awake once per component, even to a disabled one on a shown object, and OnEnable at each
// change from not live to live. Both flags are set before their handler runs, so a nested call
// from inside it finds them set and does not repeat the moment.
void World::Activate(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Guard(&c, "Awake", [&] { c.Awake(); });
  }
  // Awake may have hidden the object or disabled the component.
  if (c.enabled_ && !c.live_ && c.object_->activeInHierarchy_) {
    c.live_ = true;
    Guard(&c, "OnEnable", [&] { c.OnEnable(); });
  }
}

// Only a live component gets OnDisable, which keeps it paired with an earlier OnEnable.
void World::Deactivate(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

// Nothing runs while the object is hidden, a template or still being built; Activate reads
// enabled_ once the object is woken. Disabling leaves the component's routines alone here, whereas
// hiding its object stops them in RefreshHierarchy.
void World::SetEnabled(Component& c, bool on) {
  if (DeferringActivation() || c.object_->isTemplate_ || !c.object_->activeInHierarchy_) return;
  if (on) {
    Activate(c);
  } else {
    Deactivate(c);
  }
}

// Recomputes whether the object is shown from its own switch and its parent's result, then does
// the same for its children, so the parent's flag has to be right first. With a hidden parent, a
// child whose activeSelf_ is true becomes hidden but keeps that switch, and so reappears with the
// parent.
void World::RefreshHierarchy(SceneObject& o) {
  SceneObject* parent = o.transform().parent();
  const bool shown = o.activeSelf_ && (!parent || parent->activeInHierarchy_);
  const bool changed = shown != o.activeInHierarchy_;
  o.activeInHierarchy_ = shown;
  // While activation is held back only the flags change; Awake and OnEnable come later from
  // ActivateTree or BuildScene.
  if (changed && !o.isTemplate_ && !DeferringActivation() && !o.destroyed_) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (shown) {
        Activate(c);
      } else {
        Deactivate(c);
        StopRoutinesOf(c);
      }
    }
  }
  // Moments above may have changed the children; read them afresh.
  for (size_t i = 0; i < o.transform().children().size(); ++i) {
    RefreshHierarchy(*o.transform().children()[i]);
  }
}

// --- Frames ---------------------------------------------------------------------------------

void World::Frame(float deltaSeconds) {
  if (!running_) return;
  // Read once, so a pause requested during the frame leaves this frame's clock, fixed steps and
  // routines as they were. RunUpdates looks at gamePaused_ itself and reacts at once.
  const bool paused = gamePaused_;
  Time::BeginFrame(paused ? 0.0f : deltaSeconds);
  RunStarts();
  if (!paused) RunFixedSteps(deltaSeconds);
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->DispatchInput();
  RunUpdates(false);
  if (!paused) RunRoutines();
  RunUpdates(true);
  RunPendingDestroys();
  if (quitRequested_) {
    // Shutdown runs EndOfFrame and Flush itself and drops a pending load, so the rest of the frame
    // is skipped.
    Shutdown();
    return;
  }
  const bool loaded = RunPendingLoad();
  // Clears out routines that ended during the frame; without destroys or a load, nothing before
  // this point would have done so.
  Compact();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->EndOfFrame();
  if (loaded) FlushSubsystems();
}

void World::RunStarts() {
  // Components made during a Start wait for the next frame's step 1. The two lists trade
  // places and keep their storage, so frames whose components wait on hidden objects, or
  // that start nothing, allocate nothing.
  startBatch_.clear();
  startBatch_.swap(pendingStart_);
  size_t waiting = 0;
  for (size_t i = 0; i < startBatch_.size(); ++i) {
    Component* c = startBatch_[i];
    if (c->destroyed_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      // Hidden or disabled components are packed to the front. The write index never passes i, so
      // no unread entry is overwritten.
      startBatch_[waiting++] = c;
      continue;
    }
    // Set before the call, so a Start that throws is not tried again next frame.
    c->started_ = true;
    Guard(c, "Start", [&] { c->Start(); });
  }
  startBatch_.resize(waiting);
  // Components carried over go ahead of those attached during this pass, which keeps the order of
  // attachment.
  startBatch_.insert(startBatch_.end(), pendingStart_.begin(), pendingStart_.end());
  pendingStart_.swap(startBatch_);
}

void World::RunFixedSteps(float deltaSeconds) {
  // Unused time carries over. With frames of 1/60 s the first brings about 0.0167 and runs no
  // step; the second reaches 0.0333, runs one and leaves 0.0133.
  fixedAccumulator_ += deltaSeconds;
  int steps = 0;
  while (fixedAccumulator_ + kWaitToleranceSeconds >= kFixedStepSeconds &&
         steps < kMaxFixedStepsPerFrame) {
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->FixedStep(kFixedStepSeconds);
    fixedAccumulator_ -= kFixedStepSeconds;
    ++steps;
  }
  // A long stall is not caught up beyond the cap: the game slows down instead of spiralling.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, 0.0);
}

void World::RunUpdates(bool late) {
  // Walked by index because a handler may attach components and grow the list. Those are reached
  // in this same pass but skipped, as their Start has not run.
  for (size_t i = 0; i < updated_.size(); ++i) {
    Component* c = updated_[i];
    if (!c->started_ || !c->live_ || c->destroyed_) continue;
    // Checked for each component, so a pause set by one Update already holds back the ones after
    // it.
    if (gamePaused_ && !c->RunsWhilePaused()) continue;
    if (late) {
      Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    } else {
      Guard(c, "Update", [c] { c->Update(); });
    }
  }
}

// Takes over the coroutine and runs it at once, inside the caller, up to its first suspension. A
// refused routine is destroyed and its state marked done, so that another routine waiting for it
// can go on.
RoutineHandle World::StartRoutineOn(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  assert(h && "StartRoutine: the routine is empty (already started or moved from)");
  // Taken out first, because destroying the coroutine destroys the promise with it.
  RoutineHandle state = h.promise().state;
  if (!owner.object_ || !owner.object_->activeInHierarchy_ || owner.destroyed_ ||
      owner.object_->isTemplate_) {
    Log::Error("routine of " + TypeName(owner) + " not started: its object \"" +
               (owner.object_ ? owner.object_->name : std::string()) + "\" is hidden");
    h.destroy();
    state->done = true;
    return state;
  }
  h.promise().owner = &owner;
  routines_.push_back({h, &owner, state, false});
  ResumeRoutine(routines_.size() - 1);
  return state;
}

// Flags all of the owner's routines before any frame is destroyed. A routine in the middle of a
// step, perhaps the very one that led to this call, cannot be destroyed under its own feet;
// ResumeRoutine sees the flag when the step returns and finishes it.
void World::StopRoutinesOf(const Component& owner) {
  for (RoutineEntry& e : routines_) {
    if (e.coroutine && e.owner == &owner) e.state->stopRequested = true;
  }
  for (RoutineEntry& e : routines_) {
    if (e.coroutine && e.owner == &owner && !e.running) FinishRoutine(e);
  }
}

int World::routineCount() const {
  int count = 0;
  // Finished routines leave an empty slot until Compact, so the size of the list would count too
  // many.
  for (const RoutineEntry& e : routines_) count += e.coroutine ? 1 : 0;
  return count;
}

void World::ResumeRoutine(size_t index) {
  Routine::Handle h = routines_[index].coroutine;
  Component* owner = routines_[index].owner;
  // Marks the step as being on the call stack, which keeps RunRoutines from resuming it again and
  // StopRoutinesOf from destroying it.
  routines_[index].running = true;
  h.resume();
  RoutineEntry& entry = routines_[index];  // the list may have grown during the step
  entry.running = false;
  // The stored exception gives no message by itself, so it is rethrown here and logged in the same
  // form as those caught by Guard.
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
      LogException(owner, "routine", e.what());
    } catch (...) {
      LogException(owner, "routine", "unknown exception");
    }
  }
  if (h.done() || entry.state->stopRequested) FinishRoutine(entry);
}

// Destroys the frame and marks the state done, which releases any routine waiting for it. The slot
// itself stays until Compact, so the indices used by RunRoutines and ResumeRoutine remain right. A
// second call on the same entry does nothing.
void World::FinishRoutine(RoutineEntry& entry) {
  if (!entry.coroutine) return;
  entry.coroutine.destroy();
  entry.coroutine = nullptr;
  entry.state->done = true;
  needsCompaction_ = true;
}

void World::RunRoutines() {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = routines_[i];
    if (!e.coroutine || e.running) continue;
    if (e.state->stopRequested) {
      FinishRoutine(e);
      continue;
    }
    auto& promise = e.coroutine.promise();
    // A wait for another routine ends when that one is done, whatever the clock says. Other waits
    // need both a frame later than wakeAfterFrame and the wake time: with a wakeTime of 0.5, a
    // clock at 0.4999999 passes thanks to the tolerance.
    const bool ready = promise.waitingFor
                           ? promise.waitingFor->done
                           : Time::frame() > promise.wakeAfterFrame &&
                                 Time::now() + kWaitToleranceSeconds >= promise.wakeTime;
    if (!ready) continue;
    // Cleared before resuming, because the coming step may set a new wait.
    promise.waitingFor.reset();
    ResumeRoutine(i);
  }
}

double World::NextTimedStep() const {
  double next = std::numeric_limits<double>::infinity();
  if (gamePaused_) return next;
  const double now = Time::now();
  for (const RoutineEntry& e : routines_) {
    if (!e.coroutine || e.running) continue;
    const Routine::promise_type& promise = e.coroutine.promise();
    // A routine waiting for another has no time of its own, and one already due is not a future
    // step, so both are left out.
    if (!promise.waitingFor && promise.wakeTime > now) next = std::min(next, promise.wakeTime);
  }
  for (const PendingDestroy& p : pendingDestroys_) {
    if (p.at > now) next = std::min(next, p.at);
  }
  return next;
}

void World::RunPendingComponentDestroys() {
  if (pendingComponentDestroys_.empty()) return;
  std::vector<Handle<Component>> due;
  // Swapped out, so a component destroy requested by a handler below waits for the next run
  // instead of growing the list being walked.
  due.swap(pendingComponentDestroys_);
  std::vector<Component*> doomed;
  for (const Handle<Component>& h : due) {
    Component* c = h.get();
    // A component queued twice is handled once, since the flag is set by the time the second entry
    // comes up.
    if (!c || c->destroyed_) continue;
    Deactivate(*c);
    StopRoutinesOf(*c);
    if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    c->destroyed_ = true;
    doomed.push_back(c);
  }
  // The world's lists let go of the components before their objects free them.
  needsCompaction_ = true;
  Compact();
  for (Component* c : doomed) {
    auto& owned = c->object_->components_;
    // Erasing the owning pointer is what frees the component.
    owned.erase(std::remove_if(owned.begin(), owned.end(),
                               [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                owned.end());
    SceneObject::NoteComponentChange();
  }
}

void World::RunPendingDestroys() {
  RunPendingComponentDestroys();
  if (pendingDestroys_.empty()) return;
  std::vector<SceneObject*> due;
  std::vector<PendingDestroy> later;
  for (const PendingDestroy& p : pendingDestroys_) {
    SceneObject* o = p.object.get();
    if (!o || o->destroyed_) continue;
    if (Time::now() + kWaitToleranceSeconds >= p.at) {
      due.push_back(o);
    } else {
      later.push_back(p);
    }
  }
  // Put in place before any handler runs, so delayed destroys requested by OnDisable or OnDestroy
  // are added to the new list and not lost.
  pendingDestroys_.swap(later);
  DestroyObjects(due);
}

// Works in stages: collect the trees, run the handlers, detach the objects, and only then free
// them. No object of the group is freed before all handlers have run, so an OnDestroy can still
// reach the others.
void World::DestroyObjects(const std::vector<SceneObject*>& roots) {
  if (roots.empty()) return;
  std::vector<Handle<SceneObject>> doomed;
  for (SceneObject* root : roots) {
    std::vector<SceneObject*> tree;
    CollectTree(*root, tree);
    for (SceneObject* o : tree) doomed.push_back(o->handle());
  }
  for (const Handle<SceneObject>& h : doomed) {
    SceneObject* o = h.get();
    // An object appears twice when both it and one of its ancestors were requested; the flag lets
    // the second pass over it.
    if (!o || o->destroyed_) continue;
    o->destroyed_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      Deactivate(c);
      StopRoutinesOf(c);
      if (c.awoken_ && !c.destroyed_) Guard(&c, "OnDestroy", [&c] { c.OnDestroy(); });
      c.destroyed_ = true;
    }
  }
  for (const Handle<SceneObject>& h : doomed) {
    SceneObject* o = h.get();
    if (!o) continue;
    // Only a surviving parent needs its child list repaired; a destroyed one is freed together
    // with its list.
    if (SceneObject* parent = o->transform().parent(); parent && !parent->destroyed_) {
      auto& siblings = parent->transform_.children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
    }
    // Has to happen before Compact, after which the object and its name are gone.
    o->anchor_->Clear(o->name);
    for (const auto& c : o->components_) c->anchor_->Clear(o->name);
  }
  needsCompaction_ = true;
  Compact();
}

// Erases what is flagged dead from the lists, then frees the objects. The component pointers go
// first, as they would dangle once the owning object is freed. Entries shift here, so it must not
// be called from inside a walk over these lists.
void World::Compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  auto deadComponent = [](Component* c) { return c->destroyed_; };
  components_.erase(std::remove_if(components_.begin(), components_.end(), deadComponent),
                    components_.end());
  updated_.erase(std::remove_if(updated_.begin(), updated_.end(), deadComponent), updated_.end());
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), deadComponent),
                      pendingStart_.end());
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RoutineEntry& e) { return !e.coroutine && !e.running; }),
                  routines_.end());
  // Free children before parents: a destroyed object's children are destroyed with it.
  std::vector<std::unique_ptr<SceneObject>> dead;
  // Stable, so the survivors keep the creation order that the find functions rely on.
  auto split = std::stable_partition(objects_.begin(), objects_.end(),
                                     [](const auto& o) { return !o->destroyed_; });
  std::move(split, objects_.end(), std::back_inserter(dead));
  objects_.erase(split, objects_.end());
  while (!dead.empty()) dead.pop_back();
}

// --- App ------------------------------------------------------------------------------------

void World::Pause(bool paused) {
  // Separate from the game's own pause: gamePaused_ is left as it is.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->live_ && !c->destroyed_) Guard(c, "OnAppPause", [c, paused] { c->OnAppPause(paused); });
  }
  FlushSubsystems();
}

void World::Shutdown() {
  // A second call stops here, so OnAppQuit and the teardown are not repeated.
  if (!running_) return;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->live_ && !c->destroyed_) Guard(c, "OnAppQuit", [c] { c->OnAppQuit(); });
  }
  std::vector<SceneObject*> roots;
  for (const auto& o : objects_) {
    // Unlike a scene load, this takes objects kept across loads as well.
    if (!o->transform().parent() && !o->destroyed_) roots.push_back(o.get());
  }
  DestroyObjects(roots);
  // Drops whatever the handlers requested during the teardown, so it cannot carry over into a
  // later StartGame.
  pendingDestroys_.clear();
  pendingLoad_.reset();
  running_ = false;
  quitRequested_ = false;
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->EndOfFrame();
  FlushSubsystems();
}

// The world stores the pointer and never deletes it, so a subsystem has to be removed before it is
// freed.
void World::AddSubsystem(Subsystem* subsystem) { subsystems_.push_back(subsystem); }

void World::RemoveSubsystem(Subsystem* subsystem) {
  subsystems_.erase(std::remove(subsystems_.begin(), subsystems_.end(), subsystem),
                    subsystems_.end());
}

// Builds a line such as: exception in Door.Update on "gate": message. Without a component, the
// class name is replaced by engine.
void World::LogException(Component* component, const char* moment, const char* what) {
  std::string line = "exception in ";
  line += component ? TypeName(*component) : std::string("engine");
  line += ".";
  line += moment;
  if (component && component->object_) line += " on \"" + component->object_->name + "\"";
  line += ": ";
  line += what;
  // Keeps a message that contains newlines on one log line.
  std::replace(line.begin(), line.end(), '\n', ' ');
  Log::Error(line);
}

}  // namespace engine
