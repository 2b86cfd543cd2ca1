#pragma once

#include <cstdint>

namespace engine {

// The game's one source of chance: a seedable generator shared by every caller, so a seeded
// run (`--seed`) replays exactly. Main thread only.
class Random {
 public:
  static void Seed(uint32_t seed);
  // An integer in [minInclusive, maxExclusive); gives minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float Value();
};

}  // namespace engine
