#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceMixer::VoiceMixer() { voices_.reserve(kTypicalVoices); }

VoiceMixer::Voice* VoiceMixer::FindVoice(VoiceId voice) {
  for (Voice& v : voices_) {
    if (v.id == voice) return &v;
  }
  return nullptr;
}

const VoiceMixer::Voice* VoiceMixer::FindVoice(VoiceId voice) const {
  return const_cast<VoiceMixer*>(this)->FindVoice(voice);
}

void VoiceMixer::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip,
                      const VoiceSettings& settings, std::shared_ptr<VoiceStatus> status) {
  if (!clip) {
    Stop(voice);
    if (status) status->finished = true;
    return;
  }
  Voice fresh{voice, std::move(clip), settings.Clamped(), 0.0, false, std::move(status)};
  if (Voice* v = FindVoice(voice)) {
    *v = std::move(fresh);
  } else {
    voices_.push_back(std::move(fresh));
  }
}

void VoiceMixer::Stop(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void VoiceMixer::Adjust(VoiceId voice, const VoiceSettings& settings) {
  if (Voice* v = FindVoice(voice)) v->settings = settings.Clamped();
}

void VoiceMixer::StopAll() { voices_.clear(); }

void VoiceMixer::Accumulate(Voice& v, float* out, int frames, int channels) {
  const std::vector<float>& samples = v.clip->samples();
  const double count = static_cast<double>(samples.size());
  const int last = static_cast<int>(samples.size()) - 1;
  const double step = v.settings.pitch;
  const float volume = v.settings.volume;
  const bool loop = v.settings.loop;
  double position = v.position;
  for (int frame = 0; frame < frames; ++frame) {
    if (position >= count) {
      if (!loop || last < 0) {
        v.finished = true;
        break;
      }
      position = std::fmod(position, count);
    }
    int index = static_cast<int>(position);
    float fraction = static_cast<float>(position - index);
    // A loop interpolates across the seam into its first sample; a one-shot holds its last.
    float next = index < last ? samples[index + 1] : (loop ? samples[0] : samples[last]);
    float sample = samples[index] + (next - samples[index]) * fraction;
    out[frame * channels] += sample * volume;
    position += step;
  }
  // Ends in the block that plays its last sample, so a clip of N samples lasts N / pitch.
  if (!loop && position >= count) v.finished = true;
  v.position = position;
}

float VoiceMixer::SoftClip(float x) {
  float magnitude = std::fabs(x);
  if (magnitude <= kSoftClipKnee) return x;
  // tanh above the knee keeps slope 1 at the knee and never reaches 1.
  float headroom = 1.0f - kSoftClipKnee;
  float bent = kSoftClipKnee + headroom * std::tanh((magnitude - kSoftClipKnee) / headroom);
  return std::copysign(bent, x);
}

void VoiceMixer::Render(float* out, int frames, int channels) {
  std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
  for (Voice& v : voices_) {
    Accumulate(v, out, frames, channels);
    if (!v.status) continue;
    if (v.finished) {
      v.status->positionSeconds = 0.0;
      v.status->finished = true;
    } else {
      double clipSamples = std::max<double>(1.0, v.clip->sampleCount());
      double wrapped = std::fmod(v.position, clipSamples);
      v.status->positionSeconds = (v.settings.loop ? wrapped : v.position) / AudioClip::kSampleRate;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.finished; });
  for (int frame = 0; frame < frames; ++frame) {
    float* f = out + static_cast<size_t>(frame) * channels;
    f[0] = SoftClip(f[0]);
    for (int c = 1; c < channels; ++c) f[c] = f[0];
  }
}

bool VoiceMixer::IsPlaying(VoiceId voice) const { return FindVoice(voice) != nullptr; }

double VoiceMixer::PlaybackSeconds(VoiceId voice) const {
  const Voice* v = FindVoice(voice);
  if (!v) return 0.0;
  double position = v->position;
  if (v->settings.loop && v->clip->sampleCount() > 0) {
    position = std::fmod(position, static_cast<double>(v->clip->sampleCount()));
  }
  return position / AudioClip::kSampleRate;
}

}  // namespace engine
