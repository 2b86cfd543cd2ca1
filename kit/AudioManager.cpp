#include "kit/AudioManager.h"

#include <stdexcept>
#include <string>

#include "platform/core/Random.h"

namespace {

// A scene whose list lacks the entry an event needs is a scene fault: the handler that wanted
// the sound ends with an error line naming the entry, rather than reading past the list.
engine::AudioSource& Entry(const std::vector<engine::Handle<engine::AudioSource>>& list, int index,
                           const char* listName) {
  if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) {
    throw std::out_of_range(std::string("AudioManager: ") + listName + " has no entry " +
                            std::to_string(index) + " (it holds " + std::to_string(list.size()) +
                            "); add it to the scene's sound list");
  }
  return *list[static_cast<size_t>(index)];
}

void Restart(engine::AudioSource& source) {
  source.Stop();
  source.Play();
}

}  // namespace

void AudioManager::Awake() { instance = self(); }

void AudioManager::PlaySFX(int soundToPlay) {
  Restart(Entry(soundEffects, soundToPlay, "soundEffects"));
}

void AudioManager::PlayRandomDestroySound() {
  const int k = engine::Random::Range(0, static_cast<int>(destroyDotSound.size()));
  Restart(Entry(destroyDotSound, k, "destroyDotSound"));
}

void AudioManager::PlayCue(std::string_view cue) {
  for (auto& [name, source] : cues) {
    if (name == cue && source) Restart(*source);
  }
}

double AudioManager::ClickSeconds() const {
  const engine::AudioSource& click = Entry(soundEffects, 0, "soundEffects");
  return click.clip ? click.clip->length() : 0.0;
}
