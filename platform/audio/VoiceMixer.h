#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace engine {

// What the mixing thread tells the game about one play of a voice. Written only by the
// VoiceMixer that renders it, read from any thread.
struct VoiceStatus {
  // Seconds into the clip, as of the last rendered block.
  std::atomic<double> positionSeconds{0.0};
  // Set once the voice has played to its end (never for a looping voice) or was stopped.
  std::atomic<bool> finished{false};
};

// The sample-by-sample mixing of the audio device, kept free of SDL so it can be tested by
// rendering blocks by hand. Voices are resampled by pitch with linear interpolation (a streamed
// clip renders itself), scaled by volume and by the copy gain, and summed;
// the sum is soft-clipped as a safety net only.
//
// A voice turned down to silence (muted music, a paused game) costs nothing: it is not mixed,
// and a looping streamed track is not even made, holding its place until it is heard again.
//
// Nothing starts or ends with a step: a stopped or replaced voice fades out (kStopFadeSeconds,
// or its crossfade) while the game already sees it as stopped, a voice with a crossfade fades
// in, and gains glide over a few milliseconds when they change.
// Not thread-safe: one thread (the audio callback) owns it.
class VoiceMixer {
 public:
  // Enough for every sound a busy scene makes at once; more voices still play but may make
  // Play allocate.
  static constexpr int kTypicalVoices = 64;
  // Below this (-3 dBFS) the mix is left untouched; above it the soft clip bends it towards 1.
  // The game's levels keep its loudest moments under it.
  static constexpr float kSoftClipKnee = 0.7f;
  // At most this many copies of one effect (clips of one group) sound at once: a further copy
  // fades the oldest one out.
  static constexpr int kMaxCopies = 3;
  // Seconds over which a voice's gain glides to a new value.
  static constexpr float kGlideSeconds = 0.005f;

  // The gain of each copy while `copies` copies of one effect sound: copies^-0.7, under
  // 1/sqrt(copies), so that together they are about as loud as one (they add in power) and
  // even in step they stay under the soft clip.
  static float CopyGain(int copies);

  VoiceMixer();

  // `status`, when given, receives this play's position and end after every Render. A streamed
  // clip plays `stream` (opened by the caller off the mixing thread) or, without one, a stream
  // opened here.
  void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
            std::shared_ptr<VoiceStatus> status = nullptr,
            std::unique_ptr<ClipStream> stream = nullptr);
  void Stop(VoiceId voice, float fadeSeconds = kStopFadeSeconds);
  void Adjust(VoiceId voice, const VoiceSettings& settings);
  // Silences everything at once (the device is closing).
  void StopAll();

  // Overwrites `frames` interleaved frames of `channels` channels with the mix (the same mono
  // mix on every channel) and advances every voice by that many samples.
  void Render(float* out, int frames, int channels);

  // Fading voices no longer count as playing.
  bool IsPlaying(VoiceId voice) const;
  double PlaybackSeconds(VoiceId voice) const;
  // Voices still heard, fading ones included.
  int voiceCount() const { return static_cast<int>(voices_.size()); }

  static float SoftClip(float x);

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    std::shared_ptr<VoiceStatus> status;
    std::unique_ptr<ClipStream> stream;
    // In clip samples, fractional between two of them.
    double position = 0.0;
    bool finished = false;
    // Stopped or replaced: heard until its fade-out ends, but no longer its id's voice.
    bool leaving = false;
    int fadeOutLength = 0;
    int fadeOutLeft = 0;
    int fadeInLength = 0;
    int fadeInDone = 0;
    // The gain heard now, gliding towards `target` (volume x copy gain).
    float level = 0.0f;
    float target = 0.0f;
    // When it started, in plays: the oldest copy is the first to go.
    uint64_t order = 0;
  };
  Voice* FindVoice(VoiceId voice);
  const Voice* FindVoice(VoiceId voice) const;
  // Copies of `clip`'s effect still sounding and not leaving.
  int Copies(const AudioClip& clip) const;
  static void Leave(Voice& v, float fadeSeconds);
  void UpdateTargets();
  // Adds `frames` samples of the voice into `mix`; false when it was silent and added nothing.
  bool Accumulate(Voice& v, float* mix, int frames);
  // Moves a silent voice on by `frames` samples without mixing it; `count` is its clip's.
  void Pass(Voice& v, int frames, double step, double count);
  // Moves the voice on by `samples` of its clip of `count`: round again if it loops, else
  // finished at its end.
  static void MoveOn(Voice& v, double samples, double count);

  std::vector<Voice> voices_;
  // One chunk of the mono mix, and of a streamed voice.
  std::vector<float> mix_;
  std::vector<float> streamed_;
  uint64_t plays_ = 0;
};

}  // namespace engine
