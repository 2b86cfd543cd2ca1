#pragma once

#include <unordered_map>

#include "platform/audio/Mixer.h"

namespace engine {

// The mixer of headless runs and tests, current whenever no other is installed: it makes no
// sound but keeps each voice's position in game time (engine::Time), so a voice reads as
// playing for exactly length / pitch seconds of game time, and a looping one until stopped.
class SilentMixer final : public Mixer {
 public:
  void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip,
            const VoiceSettings& settings) override;
  void Stop(VoiceId voice, float fadeSeconds = kStopFadeSeconds) override;
  void Adjust(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override;
  double PlaybackSeconds(VoiceId voice) const override;

  // Voices started and not yet stopped or seen to end; a leak check for tests.
  int voiceCount() const { return static_cast<int>(voices_.size()); }

 private:
  // The position is kept as (clip seconds at a moment of game time, pitch since then), so a
  // pitch change only rebases it.
  struct Voice {
    double lengthSeconds = 0.0;
    VoiceSettings settings;
    double positionAtBase = 0.0;
    double baseTime = 0.0;
  };
  // Clip seconds played by now, not wrapped for a loop.
  static double Position(const Voice& v);
  static bool Ended(const Voice& v);

  std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace engine
