#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace testing_sounds {

// The room's sound-effect player with entries 0 to 8, each a silent 30-second clip, so a test
// can tell which effect played (the one still playing) and a scene trip waits a known time.
inline AudioManager& AddQuietSoundList(engine::World& w) {
  constexpr int kRoomSoundEffects = 9;
  static const auto longClip = std::make_shared<const engine::AudioClip>(
      "long", std::vector<float>(engine::AudioClip::kSampleRate * 30, 0.0f));
  engine::SceneObject& player = w.CreateObject("AudioManager");
  auto* audio = player.AddComponent<AudioManager>();
  for (int i = 0; i < kRoomSoundEffects; ++i) {
    auto* source =
        w.CreateObject("sfx" + std::to_string(i), &player).AddComponent<engine::AudioSource>();
    source->clip = longClip;
    audio->soundEffects.push_back(engine::HandleTo(source));
  }
  return *audio;
}

}  // namespace testing_sounds
