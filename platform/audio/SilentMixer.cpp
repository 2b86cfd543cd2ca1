#include "platform/audio/SilentMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace engine {
namespace {

// Game time is a sum of float frame lengths; without this slack a clip of 0.5 s could read as
// playing one frame too long after thirty frames of 1/60 s.
constexpr double kEndSlackSeconds = 1e-6;

}  // namespace

double SilentMixer::Position(const Voice& v) {
  // A new world restarts game time at 0; never let that run a voice backwards.
  double elapsed = std::max(0.0, Time::now() - v.baseTime);
  return v.positionAtBase + elapsed * v.settings.pitch;
}

bool SilentMixer::Ended(const Voice& v) {
  return !v.settings.loop && Position(v) >= v.lengthSeconds - kEndSlackSeconds;
}

void SilentMixer::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip,
                       const VoiceSettings& settings) {
  if (!clip) {
    Stop(voice);
    return;
  }
  voices_[voice] = Voice{clip->length(), settings.Clamped(), 0.0, Time::now()};
}

// Nothing is heard, so a fade ends at once.
void SilentMixer::Stop(VoiceId voice, float /*fadeSeconds*/) { voices_.erase(voice); }

void SilentMixer::Adjust(VoiceId voice, const VoiceSettings& settings) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  if (Ended(v)) {
    voices_.erase(it);
    return;
  }
  double position = Position(v);
  // An empty clip has nothing to wrap; it simply never ends while looping.
  if (v.settings.loop && v.lengthSeconds > 0.0) position = std::fmod(position, v.lengthSeconds);
  v.positionAtBase = position;
  v.baseTime = Time::now();
  v.settings = settings.Clamped();
}

bool SilentMixer::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !Ended(it->second);
}

double SilentMixer::PlaybackSeconds(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || Ended(it->second)) return 0.0;
  const Voice& v = it->second;
  double position = Position(v);
  if (v.lengthSeconds <= 0.0) return 0.0;
  return v.settings.loop ? std::fmod(position, v.lengthSeconds) : position;
}

}  // namespace engine
