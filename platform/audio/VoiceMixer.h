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
  // Set once the voice has played to its end (never for a looping voice).
  std::atomic<bool> finished{false};
};

// The sample-by-sample mixing of the audio device, kept free of SDL so it can be tested by
// rendering blocks by hand. Voices are resampled by pitch with linear interpolation, scaled by
// volume and summed; the sum is soft-clipped so several loud sounds bend instead of cracking.
// Not thread-safe: one thread (the audio callback) owns it.
class VoiceMixer {
 public:
  // Enough for every sound a busy scene makes at once; more voices still play but may make
  // Play allocate.
  static constexpr int kTypicalVoices = 64;
  // Below this the mix is left untouched; above it the soft clip bends it towards 1.
  static constexpr float kSoftClipKnee = 0.5f;

  VoiceMixer();

  // `status`, when given, receives this play's position and end after every Render.
  void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
            std::shared_ptr<VoiceStatus> status = nullptr);
  void Stop(VoiceId voice);
  void Adjust(VoiceId voice, const VoiceSettings& settings);
  void StopAll();

  // Overwrites `frames` interleaved frames of `channels` channels with the mix (the same mono
  // mix on every channel) and advances every voice by that many samples.
  void Render(float* out, int frames, int channels);

  bool IsPlaying(VoiceId voice) const;
  double PlaybackSeconds(VoiceId voice) const;
  int voiceCount() const { return static_cast<int>(voices_.size()); }

  static float SoftClip(float x);

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    // In clip samples, fractional between two of them.
    double position = 0.0;
    bool finished = false;
    std::shared_ptr<VoiceStatus> status;
  };
  Voice* FindVoice(VoiceId voice);
  const Voice* FindVoice(VoiceId voice) const;
  // Adds the voice into every channels-th sample of `out`.
  static void Accumulate(Voice& v, float* out, int frames, int channels);

  std::vector<Voice> voices_;
};

}  // namespace engine
