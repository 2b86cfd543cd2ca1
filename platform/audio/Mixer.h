#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

// One playing sound of a mixer. Each AudioSource owns one id for its whole life; playing again
// on the same id replaces what that id was playing.
using VoiceId = uint64_t;

// The two kinds of sound the player sets a volume for: the background music and every effect.
enum class AudioBus { Effects, Music };

// How a voice plays its clip. Out-of-range values are brought into range by Clamped().
struct VoiceSettings {
  // Playback speed; 2 plays an octave up in half the time. Range kMinPitch..kMaxPitch.
  float pitch = 1.0f;
  // Linear gain, 0..1.
  float volume = 1.0f;
  // Starts over at the clip's end instead of ending.
  bool loop = false;
  // Above 0, the voice fades in over this many seconds when it starts and out over as many
  // when it is stopped or replaced, so that a change of music is a crossfade. 0..kMaxFade.
  float crossfadeSeconds = 0.0f;

  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 4.0f;
  static constexpr float kMaxFade = 2.0f;

  // Pitch at zero or below would stall or run backwards and never end; NaN is treated as 1.
  VoiceSettings Clamped() const;
  bool operator==(const VoiceSettings&) const = default;
};

// A voice stopped or replaced is never cut in one sample, which clicks: it fades out over
// this long (or over its crossfade, if longer), too short to hear as a fade.
inline constexpr float kStopFadeSeconds = 0.004f;
// An effect still sounding when its source goes (a scene change, its object hidden) fades out
// over this long instead of dying with the scene.
inline constexpr float kLeaveFadeSeconds = 0.12f;

// Where sources send their sounds. Exactly one mixer is current: the one installed (the SDL
// audio device on the desktop) or, when none is, a silent one that keeps time in game seconds.
// Every call is made on the main thread.
class Mixer {
 public:
  virtual ~Mixer() = default;

  static Mixer& Current();
  // Makes `mixer` current; nullptr goes back to the silent default. Not owned: the owner
  // uninstalls it before it goes. Voices started on the previous mixer are not carried over.
  static void Install(Mixer* mixer);
  // A fresh id, never handed out before in this run.
  static VoiceId NewVoiceId();
  // The player's volume for a bus, 0..1 (default 1), which every source on it multiplies its
  // own volume by; sources playing now follow a change at their next LateUpdate.
  static void SetBusGain(AudioBus bus, float gain);
  static float BusGain(AudioBus bus);
  // A paused game is heard at 0 on every bus while the player's gains stay as they are, so a
  // volume changed meanwhile is the one heard once the pause ends.
  static void SetQuieted(bool quieted);
  // What a source on `bus` is heard at: the bus's gain, or 0 while quieted.
  static float HeardGain(AudioBus bus);

  // Starts `clip` from its beginning on `voice`, replacing whatever that voice played (which
  // fades out as at Stop).
  virtual void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip,
                    const VoiceSettings& settings) = 0;
  // Ends the voice: from now on it reads as not playing, and it is heard fading out over
  // `fadeSeconds` (or its crossfade, if longer). An unknown or ended voice is ignored.
  virtual void Stop(VoiceId voice, float fadeSeconds = kStopFadeSeconds) = 0;
  // Changes pitch, volume and loop of a playing voice from its current position on.
  virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip (clip time, not wall time: pitch 2 advances it twice as fast);
  // 0 for a voice that is not playing.
  virtual double PlaybackSeconds(VoiceId voice) const = 0;
};

}  // namespace engine
