#include "runner/RunnerSounds.h"

#include "kit/AudioManager.h"
#include "kit/PlaySound.h"
#include "kit/SceneSounds.h"

namespace runner {

void PlayCoinSound() { PlaySound(RunnerSounds::kCoin); }

void PlayJumpSound(float pitch) {
  auto* audio = AudioManager::instance.get();
  if (!audio) return;
  // A list without the jump entry is left to PlaySFX, which reports it, rather than read past.
  if (RunnerSounds::kJump < static_cast<int>(audio->soundEffects.size())) {
    if (auto* source = audio->soundEffects[RunnerSounds::kJump].get()) source->pitch = pitch;
  }
  audio->PlaySFX(RunnerSounds::kJump);
}

}  // namespace runner
