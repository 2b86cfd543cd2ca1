#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

// The background music: one looping track that runs on across every scene change.
//
// The first music player made becomes `instance` and keeps its object across loads; it starts
// the main track when it first becomes active. A later one (its scene entered again) removes
// its own component at once and leaves its object in place, so the first player's music goes
// on undisturbed. From then on only PlayMainMusic and PlayGameSelectMusic change the track.
class MusicClass : public engine::Behaviour<MusicClass> {
 public:
  static inline engine::Handle<MusicClass> instance;

  // The room's track and the mini-games' track. Set by the scene.
  std::shared_ptr<const engine::AudioClip> mainMusic;
  std::shared_ptr<const engine::AudioClip> gameSelectMusic;
  // Plays the music; on the player's own object. Set by the scene.
  engine::Handle<engine::AudioSource> source;

  // Restart the shared player on the main or the game-select track, looping, from its
  // beginning (also when that track already plays). Without a shared player: one error line
  // "Unavailable MusicPlayer component" and no change; a player without a source is skipped.
  void PlayMainMusic();
  void PlayGameSelectMusic();
  // Whether `track` (mainMusic or gameSelectMusic) is the clip set on this player's source,
  // playing or not.
  bool IsSet(const std::shared_ptr<const engine::AudioClip>& track) const;

  void Awake() override;
  void Start() override;

 private:
  static void SwitchTo(std::shared_ptr<const engine::AudioClip> MusicClass::*track);
};
