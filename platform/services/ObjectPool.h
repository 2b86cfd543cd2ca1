#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"

namespace engine {

// Copies of templates kept for reuse, so objects that come and go all the time (poops, the
// runner's platforms, coins and spikes) are not made afresh each time.
//
// A pool is keyed by the template object itself (a template, or a scene object used as one),
// never by its name. Only copies handed back with Despawn are reused. The pool holds handles
// only: a copy that went with its scene, or a template that did, is simply forgotten the next
// time the pool is used. It does no work per frame. Main thread only.
class ObjectPool {
 public:
  // The game's one pool.
  static ObjectPool& Shared();

  // A shown copy of `tmpl` at a world position and rotation (degrees): the last copy handed
  // back for this template, moved there and shown again, or else a new Instantiate of it (a
  // root object of the current scene). Valid this frame; keep a Handle beyond it.
  SceneObject& Spawn(const SceneObject& tmpl, Vec2 position, float rotation = 0.0f);
  // Hides the copy and hands it back for its template's next Spawn. Handing back a copy that
  // is already waiting does nothing. An object the pool did not make is only hidden (and
  // logged, once per object): it is never reused.
  void Despawn(SceneObject& copy);
  // Copies of `tmpl` handed back and waiting for reuse.
  int pooledCount(const SceneObject& tmpl);
  // Forgets every template and copy; the objects themselves are left as they are.
  void Clear();

 private:
  struct Pool {
    std::shared_ptr<Anchor> tmpl;
    std::vector<Handle<SceneObject>> waiting;
  };
  struct Made {
    Handle<SceneObject> copy;
    // Kept alive with the copy, so a later template cannot take over this key.
    std::shared_ptr<Anchor> tmpl;
  };

  void ForgetDead();
  bool Waiting(const Pool& pool, const SceneObject& copy) const;

  // Keyed by the template's anchor; the pool keeps that anchor alive, so no other object can
  // take over the address of a dead template.
  std::unordered_map<const Anchor*, Pool> pools_;
  std::unordered_map<const Anchor*, Made> made_;
  std::vector<Handle<SceneObject>> warned_;
};

}  // namespace engine
