#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"

// Places coins and spike obstacles for the platform generator, from the object pool.
class CoinGenerator : public engine::Behaviour<CoinGenerator> {
 public:
  static inline engine::Handle<CoinGenerator> instance;

  // Templates: the coin carries PickupCoins and a trigger; the spikes are tagged "killbox".
  engine::Handle<engine::SceneObject> coin;
  engine::Handle<engine::SceneObject> spikes;

  // Each at a world position, turned as its template is.
  void SpawnCoin(engine::Vec2 startPosition);
  void SpawnSpikes(engine::Vec2 startPosition);

  void Awake() override;
};
