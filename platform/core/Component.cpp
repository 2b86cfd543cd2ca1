/*
 * Ties a component to the object that holds it: enabling and routines are passed on to that
 * object's world, and the anchor is cleared when the component dies.
 */
#include "platform/core/Component.h"

#include "platform/core/World.h"

namespace engine {

Component::Component()
    : anchor_(std::make_shared<Anchor>(Anchor{static_cast<Component*>(this), {}})) {}

// The copy makes its own anchor, since the original's points at the original and is cleared with
// it.
Component::Component(const Component& other) : Component() { enabled_ = other.enabled_; }

Component::~Component() { anchor_->Clear(object_ ? std::string_view(object_->name) : ""); }

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (object_) object_->world().SetEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !object_->isTemplate();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return object_->world().StartRoutineOn(*this, std::move(routine));
}

// Only a request: the routine is flagged, not destroyed here, and an empty handle is ignored.
void Component::StopRoutine(const RoutineHandle& routine) {
  if (routine) routine->stopRequested = true;
}

void Component::StopAllRoutines() { object_->world().StopRoutinesOf(*this); }

}  // namespace engine
