/*
 * Forwards the effect number to the audio manager when one exists.
 */
#include "pet/PlaySound.h"

#include "shell/AudioManager.h"

void PlaySound(int soundToPlay) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySFX(soundToPlay);
}
