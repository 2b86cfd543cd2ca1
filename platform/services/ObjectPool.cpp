/*
 * Hands out copies of templates, preferring hidden ones that were handed back to new instances.
 * Spawn and Despawn share the records: pools_ lists the waiting copies of each template, made_
 * tells which template a copy came from, and warned_ remembers strangers already logged. Spawn,
 * Despawn and pooledCount each begin with ForgetDead, so Spawn can use the waiting handles without
 * checking them.
 */
#include "platform/services/ObjectPool.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {
namespace {

const Anchor* KeyOf(const SceneObject& o) { return o.handle().anchor().get(); }

}  // namespace

ObjectPool& ObjectPool::Shared() {
  static ObjectPool pool;
  return pool;
}

// Dropping a dead template's pool leaves its living copies in made_; Despawn removes such an entry
// when the copy is handed back.
void ObjectPool::ForgetDead() {
  std::erase_if(pools_, [](const auto& entry) { return entry.second.tmpl->target == nullptr; });
  for (auto& [key, pool] : pools_) {
    std::erase_if(pool.waiting, [](const Handle<SceneObject>& h) { return !h; });
  }
  std::erase_if(made_, [](const auto& entry) { return !entry.second.copy; });
  std::erase_if(warned_, [](const Handle<SceneObject>& h) { return !h; });
}

bool ObjectPool::Waiting(const Pool& pool, const SceneObject& copy) const {
  return std::any_of(pool.waiting.begin(), pool.waiting.end(),
                     [&](const Handle<SceneObject>& h) { return h.get() == &copy; });
}

SceneObject& ObjectPool::Spawn(const SceneObject& tmpl, Vec2 position, float rotation) {
  ForgetDead();
  const Handle<SceneObject> key = tmpl.handle();
  Pool& pool = pools_[key.anchor().get()];
  // The first Spawn of a template creates its entry. The anchor must be stored at once, because
  // ForgetDead reads through it on the next call.
  if (!pool.tmpl) pool.tmpl = key.anchor();

  // A copy skipped here leaves the waiting list but stays in made_, so a later Despawn can take it
  // back.
  while (!pool.waiting.empty()) {
    SceneObject* copy = pool.waiting.back().get();
    pool.waiting.pop_back();
    // A copy the game has shown again by itself is in use: it is no longer ours to hand out.
    if (copy->activeSelf()) continue;
    // Moved before it is shown, so its OnEnable already sees where it is.
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    copy->SetActive(true);
    return *copy;
  }

  SceneObject& copy = tmpl.world().Instantiate(tmpl, position, rotation);
  made_[KeyOf(copy)] = Made{copy.handle(), key.anchor()};
  return copy;
}

void ObjectPool::Despawn(SceneObject& copy) {
  ForgetDead();
  copy.SetActive(false);

  auto made = made_.find(KeyOf(copy));
  if (made == made_.end()) {
    const bool warned = std::any_of(warned_.begin(), warned_.end(),
                                    [&](const Handle<SceneObject>& h) { return h.get() == &copy; });
    if (!warned) {
      warned_.push_back(copy.handle());
      Log::Info("ObjectPool: '" + copy.name +
                "' was not spawned by the pool; hidden, but not kept for reuse");
    }
    return;
  }
  auto pool = pools_.find(made->second.tmpl.get());
  // Its template went with its scene: nothing will ask for this copy again.
  if (pool == pools_.end()) {
    made_.erase(made);
    return;
  }
  // A copy listed twice would be counted twice by pooledCount.
  if (!Waiting(pool->second, copy)) pool->second.waiting.push_back(copy.handle());
}

int ObjectPool::pooledCount(const SceneObject& tmpl) {
  ForgetDead();
  auto pool = pools_.find(KeyOf(tmpl));
  return pool == pools_.end() ? 0 : static_cast<int>(pool->second.waiting.size());
}

// Copies still in use become strangers: a later Despawn hides and logs them but does not keep
// them.
void ObjectPool::Clear() {
  pools_.clear();
  made_.clear();
  warned_.clear();
}

}  // namespace engine
