/*
 * Lets game code create, find and destroy objects, change scenes and pause without holding a
 * World. The functions keep no state: the current world is looked up anew on each call, so the
 * answer depends on which world is current at that moment. What comes back is a bare reference or
 * pointer, so code that holds on to an object across frames should keep its Handle instead.
 */
#pragma once

// What game code calls on the running world, in the engine's own words. Each call forwards to
// World::Current(); see World.h for when each takes effect.

#include <string_view>
#include <vector>

#include "platform/core/World.h"

namespace engine {

inline SceneObject& Instantiate(const SceneObject& original, Vec2 position, float rotation = 0.0f,
                                SceneObject* parent = nullptr) {
  return World::Current().Instantiate(original, position, rotation, parent);
}
inline SceneObject& Instantiate(const SceneObject& original, SceneObject* parent,
                                bool keepLocal = true) {
  return World::Current().Instantiate(original, parent, keepLocal);
}
inline void Destroy(SceneObject& object, float delaySeconds = 0.0f) {
  World::Current().Destroy(object, delaySeconds);
}
// Takes no delay, unlike the overload for a whole object.
inline void Destroy(Component& component) { World::Current().Destroy(component); }
inline void KeepAcrossLoads(SceneObject& object) { World::Current().KeepAcrossLoads(object); }
inline SceneObject* Find(std::string_view name) { return World::Current().Find(name); }
inline SceneObject* FindWithTag(std::string_view tag) { return World::Current().FindWithTag(tag); }
inline std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
  return World::Current().FindAllWithTag(tag);
}
template <class T>
T* FindObjectOfType() {
  return World::Current().FindObjectOfType<T>();
}
inline void LoadScene(std::string_view name) { World::Current().LoadScene(name); }
// A literal 0 picks this overload, as an exact match for int, and so means the first entry of the
// scene list.
inline void LoadScene(int buildIndex) { World::Current().LoadScene(buildIndex); }
inline const World::SceneInfo& ActiveScene() { return World::Current().ActiveScene(); }
inline void Quit() { World::Current().RequestQuit(); }
inline void SetGamePaused(bool paused) { World::Current().SetGamePaused(paused); }
inline bool GamePaused() { return World::Current().gamePaused(); }

}  // namespace engine
