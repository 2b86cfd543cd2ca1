/*
 * Forwards sound requests to the current scene's AudioManager, fetched through its handle at each
 * call.
 */
#include "kit/PlaySound.h"

#include "kit/AudioManager.h"
#include "kit/SceneSounds.h"
#include "platform/store/Prefs.h"

void PlaySound(int soundToPlay) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySFX(soundToPlay);
}

void PlayCue(std::string_view cue) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayCue(cue);
}

void PlayRefusalSound() {
  // Only the key's presence counts: a stored 0 still picks the dog.
  PlaySound(engine::Prefs::HasKey("PetSelected") ? RoomSounds::kDogRefuses
                                                 : RoomSounds::kCatRefuses);
}
