/*
 * Spawns coins and spikes from the shared pool; Awake publishes the `instance` through which the
 * platform generator reaches it.
 */
#include "runner/CoinGenerator.h"

#include <cassert>

#include "platform/services/ObjectPool.h"

namespace {

void SpawnFrom(const engine::Handle<engine::SceneObject>& tmpl, engine::Vec2 position) {
  // The template is dereferenced next, so both must be set before the first spawn.
  assert(tmpl && "CoinGenerator: set its coin and spikes templates");
  engine::ObjectPool::Shared().Spawn(*tmpl, position, tmpl->transform().rotation());
}

}  // namespace

void CoinGenerator::Awake() { instance = self(); }

void CoinGenerator::SpawnCoin(engine::Vec2 startPosition) { SpawnFrom(coin, startPosition); }

void CoinGenerator::SpawnSpikes(engine::Vec2 startPosition) { SpawnFrom(spikes, startPosition); }
