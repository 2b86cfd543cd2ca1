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
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on 24 bits so both ends can come up, as a closed range promises.
  const float unit = static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
