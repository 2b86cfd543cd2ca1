#pragma once

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"

// For a component that must live once for the whole run although several scenes hold it (the
// music player, the reminder, the ad controller):
// called from its Awake. The first one made becomes `instance` and keeps its object across
// scene loads; a later one disables itself at once (so it never starts) and is removed at the
// end of the frame, its object left to its scene. True for the one that lives.
template <class T>
bool KeepFirst(engine::Handle<T>& instance, T& component) {
  if (instance) {
    component.SetEnabled(false);
    engine::Destroy(component);
    return false;
  }
  instance = component.self();
  engine::KeepAcrossLoads(component.gameObject());
  return true;
}
