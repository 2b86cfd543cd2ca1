#include "platform/view/EventSystem.h"

namespace engine {
namespace {

Handle<SceneObject>& Selected() {
  static Handle<SceneObject> selected;
  return selected;
}

}  // namespace

Handle<SceneObject> EventSystem::currentSelected() { return Selected(); }

void EventSystem::SetSelected(Handle<SceneObject> object) { Selected() = std::move(object); }

}  // namespace engine
