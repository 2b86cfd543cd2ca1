/*
 * Builds and tears down scene objects and reports their changes to the world. Showing, hiding and
 * reparenting end in the world's RefreshHierarchy, while making or freeing objects and adding
 * components also moves a counter shared by all worlds.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace engine {
namespace {

uint64_t gComponentChanges = 0;

}  // namespace

uint64_t SceneObject::componentChanges() { return gComponentChanges; }

void SceneObject::NoteComponentChange() { ++gComponentChanges; }

SceneObject::SceneObject(World& world, std::string objectName, uint64_t creationIndex,
                         bool isTemplate)
    : name(std::move(objectName)),
      world_(&world),
      transform_(*this),
      anchor_(std::make_shared<Anchor>(Anchor{this, {}})),
      creationIndex_(creationIndex),
      isTemplate_(isTemplate) {
  NoteComponentChange();
}

SceneObject::~SceneObject() {
  // Cleared first, so handles to this object already read empty while its components' destructors
  // run.
  anchor_->Clear(name);
  // Components go before the transform they may still read in their destructors.
  components_.clear();
  NoteComponentChange();
}

void SceneObject::SetActive(bool shown) {
  if (activeSelf_ == shown) return;
  activeSelf_ = shown;
  world_->RefreshHierarchy(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner must be set before ComponentAttached, since an Awake run from there may call
  // gameObject().
  c.object_ = this;
  components_.push_back(std::move(component));
  NoteComponentChange();
  world_->ComponentAttached(c);
}

void SceneObject::ParentChanged() {
  SceneObject* parent = transform_.parent();
  // Only sets the flag: leaving a template parent does not clear it here.
  if (parent && parent->isTemplate_) isTemplate_ = true;
  world_->RefreshHierarchy(*this);
}

}  // namespace engine
