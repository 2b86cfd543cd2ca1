#include "runner/RunnerSounds.h"

#include "kit/AudioManager.h"
#include "kit/PlaySound.h"

namespace runner {

void PlayCoinSound() { PlaySound(kCoinSound); }

void PlayJumpSound(float pitch) {
  auto* audio = AudioManager::instance.get();
  if (!audio) return;
  // A list without the jump entry is left to PlaySFX, which reports it, rather than read past.
  if (kJumpSound < static_cast<int>(audio->soundEffects.size())) {
    if (auto* source = audio->soundEffects[kJumpSound].get()) source->pitch = pitch;
  }
  audio->PlaySFX(kJumpSound);
}

}  // namespace runner
