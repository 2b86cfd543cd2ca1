/*
 * Holds the state all sources share: the installed mixer, the two bus gains, the quieted flag and
 * the voice counter. Each is a static inside a function, made on first use. Sources reach the
 * mixer through Current, which falls back to a silent one.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SilentMixer.h"

namespace engine {
namespace {

Mixer*& Installed() {
  static Mixer* installed = nullptr;
  return installed;
}

float& Gain(AudioBus bus) {
  static float gains[2] = {1.0f, 1.0f};
  return gains[bus == AudioBus::Music ? 1 : 0];
}

bool& Quieted() {
  static bool quieted = false;
  return quieted;
}

}  // namespace

VoiceSettings VoiceSettings::Clamped() const {
  VoiceSettings s = *this;
  // NaN is tested first because std::clamp would hand it straight back.
  s.pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
  s.volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  s.crossfadeSeconds =
      std::isnan(crossfadeSeconds) ? 0.0f : std::clamp(crossfadeSeconds, 0.0f, kMaxFade);
  return s;
}

Mixer& Mixer::Current() {
  static SilentMixer silent;
  Mixer* installed = Installed();
  return installed ? *installed : silent;
}

void Mixer::Install(Mixer* mixer) { Installed() = mixer; }

void Mixer::SetBusGain(AudioBus bus, float gain) {
  Gain(bus) = std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f);
}

float Mixer::BusGain(AudioBus bus) { return Gain(bus); }

void Mixer::SetQuieted(bool quieted) { Quieted() = quieted; }

float Mixer::HeardGain(AudioBus bus) { return Quieted() ? 0.0f : Gain(bus); }

VoiceId Mixer::NewVoiceId() {
  static VoiceId next = 0;
  // Counts from 1, so 0 is never a voice's id.
  return ++next;
}

}  // namespace engine
