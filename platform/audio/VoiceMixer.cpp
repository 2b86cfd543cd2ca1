#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The mix is made in chunks of this many samples, whatever the device's block.
constexpr int kChunk = 1024;

int FadeSamples(float seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds * AudioClip::kSampleRate)));
}

const float kGlide =
    1.0f -
    std::exp(-1.0f / (VoiceMixer::kGlideSeconds * static_cast<float>(AudioClip::kSampleRate)));
// A glide this close to its gain (-120 dB) lands on it: an exponential glide in floats would
// otherwise stop an ulp short and never let the voice mix at one steady gain.
constexpr float kGlideLanded = 1e-6f;
// A voice turned down to 0 whose glide is under this (-100 dB) is silent.
constexpr float kSilentLevel = 1e-5f;

}  // namespace

float VoiceMixer::CopyGain(int copies) {
  return copies <= 1 ? 1.0f : std::pow(static_cast<float>(copies), -0.7f);
}

VoiceMixer::VoiceMixer() : mix_(kChunk), streamed_(kChunk) { voices_.reserve(kTypicalVoices); }

VoiceMixer::Voice* VoiceMixer::FindVoice(VoiceId voice) {
  for (Voice& v : voices_) {
    if (v.id == voice && !v.leaving) return &v;
  }
  return nullptr;
}

const VoiceMixer::Voice* VoiceMixer::FindVoice(VoiceId voice) const {
  return const_cast<VoiceMixer*>(this)->FindVoice(voice);
}

int VoiceMixer::Copies(const AudioClip& clip) const {
  int copies = 0;
  for (const Voice& v : voices_) {
    copies += !v.leaving && (v.clip.get() == &clip || v.clip->group() == clip.group());
  }
  return copies;
}

void VoiceMixer::Leave(Voice& v, float fadeSeconds) {
  v.leaving = true;
  v.fadeOutLength = FadeSamples(std::max(fadeSeconds, v.settings.crossfadeSeconds));
  v.fadeOutLeft = v.fadeOutLength;
  if (v.status) {
    v.status->positionSeconds = 0.0;
    v.status->finished = true;
    v.status.reset();
  }
}

void VoiceMixer::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip,
                      const VoiceSettings& settings, std::shared_ptr<VoiceStatus> status,
                      std::unique_ptr<ClipStream> stream) {
  Stop(voice);
  if (!clip) {
    if (status) status->finished = true;
    return;
  }
  // The oldest copies of this effect make way, so no more than kMaxCopies sound at once.
  while (Copies(*clip) >= kMaxCopies) {
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
      bool copy = !v.leaving && v.clip->group() == clip->group();
      if (copy && (!oldest || v.order < oldest->order)) oldest = &v;
    }
    Leave(*oldest, kStopFadeSeconds);
  }
  if (clip->streamed() && !stream) stream = clip->OpenStream();
  Voice fresh;
  fresh.id = voice;
  fresh.settings = settings.Clamped();
  fresh.status = std::move(status);
  fresh.stream = std::move(stream);
  fresh.order = ++plays_;
  if (fresh.settings.crossfadeSeconds > 0.0f) {
    fresh.fadeInLength = FadeSamples(fresh.settings.crossfadeSeconds);
  }
  // A new voice starts at its gain; the copies already sounding glide down to theirs.
  const int copies = Copies(*clip) + 1;
  fresh.target = fresh.settings.volume * CopyGain(copies);
  fresh.level = fresh.target;
  fresh.clip = std::move(clip);
  voices_.push_back(std::move(fresh));
}

void VoiceMixer::Stop(VoiceId voice, float fadeSeconds) {
  if (Voice* v = FindVoice(voice)) Leave(*v, fadeSeconds);
}

void VoiceMixer::Adjust(VoiceId voice, const VoiceSettings& settings) {
  if (Voice* v = FindVoice(voice)) v->settings = settings.Clamped();
}

void VoiceMixer::StopAll() { voices_.clear(); }

void VoiceMixer::UpdateTargets() {
  for (Voice& v : voices_) {
    int copies = v.leaving ? 1 : Copies(*v.clip);
    v.target = v.settings.volume * CopyGain(copies);
  }
}

bool VoiceMixer::Accumulate(Voice& v, float* mix, int frames) {
  const bool loop = v.settings.loop;
  const double count = static_cast<double>(v.clip->sampleCount());
  const std::vector<int16_t>& pcm = v.clip->pcm();
  const int last = static_cast<int>(pcm.size()) - 1;
  const auto at = [&pcm](int index) {
    return static_cast<float>(pcm[index]) / AudioClip::kPcmFullScale;
  };
  const double step = v.stream ? 1.0 : v.settings.pitch;
  if (v.target == 0.0f && std::fabs(v.level) < kSilentLevel) {
    Pass(v, frames, step, count);
    return false;
  }
  if (v.stream) {
    v.stream->Render(streamed_.data(), frames);
    // The music's usual block: at its gain, neither fading nor gliding, and not at its end.
    const bool steady = !v.leaving && v.fadeInDone >= v.fadeInLength && v.level == v.target;
    if (steady && (loop || v.position + frames <= count)) {
      const float gain = v.level;
      for (int frame = 0; frame < frames; ++frame) mix[frame] += streamed_[frame] * gain;
      MoveOn(v, frames, count);
      return true;
    }
  }
  double position = v.position;
  for (int frame = 0; frame < frames; ++frame) {
    if (position >= count) {
      if (!loop || count <= 0.0) {
        v.finished = true;
        break;
      }
      position = std::fmod(position, count);
    }
    float sample;
    if (v.stream) {
      sample = streamed_[frame];
    } else {
      int index = static_cast<int>(position);
      float fraction = static_cast<float>(position - index);
      // A loop interpolates across the seam into its first sample; a one-shot holds its last.
      const float here = at(index);
      const float next = index < last ? at(index + 1) : (loop ? at(0) : at(last));
      sample = here + (next - here) * fraction;
    }
    v.level += (v.target - v.level) * kGlide;
    float gain = v.level;
    // Quarter-sine fades: equal power across a crossfade, and no corner where they begin.
    if (v.fadeInDone < v.fadeInLength) {
      gain *= std::sin(0.5f * std::numbers::pi_v<float> * static_cast<float>(v.fadeInDone) /
                       static_cast<float>(v.fadeInLength));
      ++v.fadeInDone;
    }
    if (v.leaving) {
      if (v.fadeOutLeft <= 0) {
        v.finished = true;
        break;
      }
      gain *= std::sin(0.5f * std::numbers::pi_v<float> * static_cast<float>(v.fadeOutLeft) /
                       static_cast<float>(v.fadeOutLength));
      --v.fadeOutLeft;
    }
    mix[frame] += sample * gain;
    position += step;
  }
  // Ends in the block that plays its last sample, so a clip of N samples lasts N / pitch.
  if (!loop && position >= count) v.finished = true;
  v.position = position;
  if (std::fabs(v.target - v.level) < kGlideLanded) v.level = v.target;
  return true;
}

void VoiceMixer::Pass(Voice& v, int frames, double step, double count) {
  v.level = 0.0f;
  // Its fade-out would be silent too.
  if (v.leaving) {
    v.finished = true;
    return;
  }
  if (v.stream) {
    // A looping track holds its place, unmade, and takes up from there once it is heard again
    // (the player unmutes the music, a paused game goes on).
    if (v.settings.loop) return;
    v.stream->Render(streamed_.data(), frames);
  }
  // A kept clip goes on unheard, so a one-shot still ends on time.
  MoveOn(v, step * frames, count);
}

void VoiceMixer::MoveOn(Voice& v, double samples, double count) {
  v.position += samples;
  if (v.position < count) return;
  if (!v.settings.loop || count <= 0.0) {
    v.finished = true;
  } else {
    v.position = std::fmod(v.position, count);
  }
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
  UpdateTargets();
  for (int done = 0; done < frames;) {
    const int n = std::min(kChunk, frames - done);
    std::fill(mix_.begin(), mix_.begin() + n, 0.0f);
    bool heard = false;
    for (Voice& v : voices_) {
      if (!v.finished) heard |= Accumulate(v, mix_.data(), n);
    }
    float* block = out + static_cast<size_t>(done) * channels;
    if (heard) {
      for (int i = 0; i < n; ++i) mix_[i] = SoftClip(mix_[i]);
      // The same mix on every channel; a stereo device's copy has a loop of its own, which the
      // compiler vectorises.
      if (channels == 2) {
        for (int i = 0; i < n; ++i) block[2 * i] = block[2 * i + 1] = mix_[i];
      } else {
        for (int i = 0; i < n; ++i)
          std::fill_n(block + static_cast<size_t>(i) * channels, channels, mix_[i]);
      }
    } else {
      // Nothing sounds (the music muted, no effect playing): silence at once.
      std::fill(block, block + static_cast<size_t>(n) * channels, 0.0f);
    }
    done += n;
  }
  for (Voice& v : voices_) {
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
}

bool VoiceMixer::IsPlaying(VoiceId voice) const {
  const Voice* v = FindVoice(voice);
  return v && !v->finished;
}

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
