/*
 * Lays platforms by moving its own object rightwards, at most one platform per Update, until it
 * reaches generationPoint's x. Each new platform may get a coin or spikes at its right edge, never
 * both.
 */
#include "runner/PlatformGenerator.h"

#include <cassert>

#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/services/ObjectPool.h"
#include "runner/CoinGenerator.h"

namespace {

constexpr float kCoinHeight = 1.0f;
constexpr float kSpikesHeight = 1.5f;

bool Chance(float percent) { return engine::Random::Range(0.0f, 100.0f) < percent; }

}  // namespace

void PlatformGenerator::Start() {
  const auto* box = platform ? platform->GetComponent<engine::BoxCollider2D>() : nullptr;
  assert(box && "PlatformGenerator: give it a platform template with a BoxCollider2D");
  assert(generationPoint && "PlatformGenerator: give it a generationPoint ahead of the pet");
  platformWidth = box->size.x;
}

void PlatformGenerator::Update() {
  engine::Transform& at = transform();
  if (at.position().x >= generationPoint->transform().position().x) return;
  // With width 4 and x = 10, the platform is spawned at 12 and the generator ends at 14, ready for
  // the next.
  const engine::Vec2 halfStep{platformWidth / 2.0f, 0.0f};
  at.Translate(halfStep);
  engine::ObjectPool::Shared().Spawn(*platform, at.position(), at.rotation());
  // Has to run between the two half steps, as it adds half a width to the current position: 12 + 2
  // = 14.
  DecorateRightEdge();
  at.Translate(halfStep);
}

void PlatformGenerator::DecorateRightEdge() {
  CoinGenerator* generator = CoinGenerator::instance.get();
  if (!generator) return;
  const engine::Vec2 edge = transform().position() + engine::Vec2{platformWidth / 2.0f, 0.0f};
  if (Chance(randomCoinChance)) {
    generator->SpawnCoin(edge + engine::Vec2{0.0f, kCoinHeight});
  } else if (Chance(randomSpikesChance)) {
    generator->SpawnSpikes(edge + engine::Vec2{0.0f, kSpikesHeight});
  }
}
