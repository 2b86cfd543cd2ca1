#include "platform/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(12345u);
  return generator;
}

}  // namespace

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Written out rather than left to a library's distribution, so a seed deals the same boards
  // with every standard library (and on the web). The draw scales a 32-bit word by the span
  // and rejects the few low products that would favour some values; it is the draw the game
  // has always made, so seeded runs recorded earlier still replay.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  uint64_t product = uint64_t{Generator()()} * span;
  if (static_cast<uint32_t>(product) < span) {
    const uint32_t threshold = (0u - span) % span;
    while (static_cast<uint32_t>(product) < threshold) product = uint64_t{Generator()()} * span;
  }
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on 24 bits so both ends can come up, as a closed range promises.
  const float unit = static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
