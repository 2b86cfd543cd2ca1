/*
 * Keeps two process-wide handles, the last tapped object and the control held down, in
 * function-local statics built on first use; setters replace them and getters return handle
 * copies.
 */
#include "platform/view/EventSystem.h"

namespace engine {
namespace {

Handle<SceneObject>& Selected() {
  static Handle<SceneObject> selected;
  return selected;
}

Handle<Component>& Pressed() {
  static Handle<Component> pressed;
  return pressed;
}

}  // namespace

Handle<SceneObject> EventSystem::currentSelected() { return Selected(); }

void EventSystem::SetSelected(Handle<SceneObject> object) { Selected() = std::move(object); }

Handle<Component> EventSystem::currentPressed() { return Pressed(); }

void EventSystem::SetPressed(Handle<Component> control) { Pressed() = std::move(control); }

}  // namespace engine
