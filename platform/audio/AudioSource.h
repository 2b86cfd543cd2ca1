#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Component.h"

namespace engine {

// Plays one clip at a time through the current Mixer (Mixer::Current()).
//
// Play starts the clip from its beginning, cutting off whatever this source was playing. The
// sound ends at the clip's end (after length / pitch seconds), at Stop, or when the source
// stops being shown and enabled (OnDisable: its object hidden or destroyed, a scene change).
// A cut-off sound reads as stopped at once and is heard fading out (kStopFadeSeconds at Stop
// or a restart, kLeaveFadeSeconds when the source goes), so nothing ends in a click.
// Changes to pitch, volume and loop while it plays reach the mixer at the end of the frame
// (LateUpdate); a new clip is heard at the next Play.
//
// A copy (Instantiate) gets the same settings and a voice of its own, and starts silent.
class AudioSource : public Behaviour<AudioSource> {
 public:
  // Shared with the clip library; nullptr plays nothing.
  std::shared_ptr<const AudioClip> clip;
  // Default false: the clip plays once.
  bool loop = false;
  // Playback speed, default 1; resampled, so 2 plays an octave up in half the time.
  // Used within VoiceSettings::kMinPitch..kMaxPitch.
  float pitch = 1.0f;
  // Linear gain 0..1, default 1.
  float volume = 1.0f;
  // Which of the player's volumes applies: effects unless this source plays music.
  AudioBus bus = AudioBus::Effects;
  // Above 0: playing fades in and stopping fades out over this many seconds (the music's
  // crossfade).
  float crossfadeSeconds = 0.0f;
  // Plays the clip each time the source becomes shown and enabled (the first time: right after
  // Awake). Default false.
  bool playOnAwake = false;

  ~AudioSource() override;

  void OnEnable() override;
  // Also while the game is paused: a pause that quiets the buses is heard at once. Nothing
  // else changes a source then, as game updates stand still.
  bool RunsWhilePaused() const override { return true; }
  void LateUpdate() override;
  void OnDisable() override;

  // From the beginning, restarting if already playing. A source without a clip, or on a hidden
  // object or disabled, logs one error line and stays silent.
  void Play();
  void Stop();
  bool isPlaying() const;
  // Seconds into the clip (clip time: at pitch 2 it runs twice as fast as game time); 0 when
  // not playing.
  double time() const;

 private:
  // A voice id that is never shared: a copied source gets a fresh one.
  struct OwnVoice {
    VoiceId id = Mixer::NewVoiceId();
    OwnVoice() = default;
    OwnVoice(const OwnVoice&) {}
    OwnVoice& operator=(const OwnVoice&) = delete;
  };

  VoiceSettings Settings() const {
    return {pitch, volume * Mixer::HeardGain(bus), loop, crossfadeSeconds};
  }

  OwnVoice voice_;
  // What the mixer was last told, so LateUpdate sends only real changes.
  VoiceSettings sent_;
};

}  // namespace engine
