#pragma once

#include <vector>

#include "platform/audio/EffectRecipe.h"

namespace engine {

// The short sounds of the game, made from tones and filtered noise: "click",
// "coin", "error", "splash", "pop", "chime", "bark", "meow", "clear1", "clear2", "clear3" and
// "jump". Each one starts and ends at silence and peaks at most at 0.45.
std::vector<EffectRecipe> SoundEffectRecipes();

}  // namespace engine
