#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// How one effect is made: its clip's name, the synthesis that makes its samples, and the
// effect it is a copy of (AudioClip's group; empty: its own name).
struct EffectRecipe {
  std::string name;
  std::function<std::vector<float>()> make;
  std::string group = {};
};

}  // namespace engine
