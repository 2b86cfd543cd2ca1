#pragma once

#include <vector>

#include "platform/audio/EffectRecipe.h"

namespace engine {

// The game's sounds beyond the scenes' numbered lists: "toggle" (the pantry opened or closed),
// the end of each mini-game as its panel shows ("end_match3" and "end_memory" when time is up,
// "end_runner" when the runner's pet falls) and "best" (a new best score).
std::vector<EffectRecipe> StingRecipes();

}  // namespace engine
