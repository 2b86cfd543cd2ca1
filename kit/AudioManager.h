#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

// The scene's sound-effect player: its numbered list of effects and the match-3 clearing
// sounds. One per scene that plays sounds, gone with its scene; `instance` always refers to
// the current scene's player.
//
// Each effect is an audio source of its own, so different effects overlap and replaying one
// restarts only that one. Which event uses which entry, in each kind of scene, is named in
// kit/SceneSounds.h (entry 0 is the navigation click everywhere; its length is also the delay
// before a scene change).
// Callers pass an index the list holds and, for PlayRandomDestroySound, a scene with at least
// one clearing sound: neither is tested here.
class AudioManager : public engine::Behaviour<AudioManager> {
 public:
  static inline engine::Handle<AudioManager> instance;

  // Entry i plays sound effect i. Set by the scene.
  std::vector<engine::Handle<engine::AudioSource>> soundEffects;
  // The match-3 clearing sounds; one is picked at random each time. Set by the scene.
  std::vector<engine::Handle<engine::AudioSource>> destroyDotSound;
  // Sounds beyond the numbered list, by the moment they mark: "toggle" (the pantry opened or
  // closed), "end" (a mini-game's end panel shown), "best" (the panel of a game that set a new
  // best score). Set by the scene.
  std::vector<std::pair<std::string, engine::Handle<engine::AudioSource>>> cues;

  // Plays effect `soundToPlay` from its beginning, cutting off that effect if it still plays.
  void PlaySFX(int soundToPlay);
  // Plays one clearing sound, each equally likely, from its beginning.
  void PlayRandomDestroySound();
  // Plays the cue of that name from its beginning; a scene without it stays silent.
  void PlayCue(std::string_view cue);
  // Seconds the clip of effect 0 lasts at pitch 1: the wait before a scene change.
  double ClickSeconds() const;

  void Awake() override;
};
