#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// How one effect is made: its clip's name, the synthesis that makes its samples, and the
// effect it is a copy of (AudioClip's group; empty: its own name).
struct EffectRecipe {
  std::string name;
  AudioClip::SampleMaker make;
  std::string group = {};
};

}  // namespace engine
