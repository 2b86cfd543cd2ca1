#include "runner/RunnerSounds.h"

#include "shell/AudioManager.h"

namespace runner {

void PlayCoinSound() {
  if (auto* audio = AudioManager::instance.get()) audio->PlaySFX(kCoinSound);
}

void PlayJumpSound(float pitch) {
  auto* audio = AudioManager::instance.get();
  if (!audio) return;
  if (auto* source = audio->soundEffects[kJumpSound].get()) source->pitch = pitch;
  audio->PlaySFX(kJumpSound);
}

}  // namespace runner
