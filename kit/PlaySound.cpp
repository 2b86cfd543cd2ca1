#include "kit/PlaySound.h"

#include "kit/AudioManager.h"
#include "platform/store/Prefs.h"

namespace {
constexpr int kPetRefusalSound = 6;
constexpr int kCatRefusalSound = 7;
}  // namespace

void PlaySound(int soundToPlay) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySFX(soundToPlay);
}

void PlayCue(std::string_view cue) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayCue(cue);
}

void PlayRefusalSound() {
  PlaySound(engine::Prefs::HasKey("PetSelected") ? kPetRefusalSound : kCatRefusalSound);
}
