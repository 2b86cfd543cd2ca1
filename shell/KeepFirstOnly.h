#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"

// For a component that lives once for the whole run (the music player, the reminder, the ad
// controller): called from Awake. The first one made becomes `instance` and keeps its object
// across scene loads; a later one (its scene entered again) disables and removes itself before
// it starts, leaving its object in place, so the living one goes on undisturbed. Returns
// whether `component` is the one that lives.
template <class T>
bool KeepFirstOnly(T& component, engine::Handle<T>& instance) {
  if (instance) {
    component.SetEnabled(false);
    engine::Destroy(component);
    return false;
  }
  instance = component.self();
  engine::KeepAcrossLoads(component.gameObject());
  return true;
}
