#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// The short sounds of the game, made at launch from tones and filtered noise: "click",
// "coin", "error", "splash", "pop", "chime", "bark", "meow", "clear1", "clear2", "clear3" and
// "jump". Each one starts and ends at silence and peaks at most at 0.45.
std::vector<std::shared_ptr<const AudioClip>> MakeSoundEffects();

}  // namespace engine
