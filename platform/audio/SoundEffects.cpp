#include "platform/audio/SoundEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/EffectKit.h"
#include "platform/audio/Synth.h"

namespace engine {
namespace {

using synth::AddNote;
using synth::MidiHz;
using synth::Note;
using synth::Wavetable;

using effects::Bright;
using effects::Buzzy;
using effects::FadeOut;
using effects::Finish;

std::vector<float> Click() {
  std::vector<float> out(synth::SampleCount(0.08), 0.0f);
  AddNote(out, synth::SineWave(),
          Note{.holdSeconds = 0.05,
               .hz = 2200.0,
               .endHz = 1700.0,
               .amplitude = 1.0f,
               .attackSeconds = 0.001,
               .releaseSeconds = 0.025,
               .decayPerSecond = 28.0});
  synth::Noise noise(0xc11cu);
  // A tick of noise, up in half a millisecond and gone in four.
  const int rise = synth::SampleCount(0.0005);
  const int transient = synth::SampleCount(0.004);
  for (int i = 0; i < transient; ++i) {
    float envelope = i < rise ? static_cast<float>(i) / rise
                              : 1.0f - static_cast<float>(i - rise) / (transient - rise);
    out[i] += 0.3f * envelope * noise.Next();
  }
  return Finish(std::move(out), effects::kClickLufs);
}

// Two rising notes, B5 then E6, the second left to ring.
std::vector<float> Coin() {
  std::vector<float> out(synth::SampleCount(0.5), 0.0f);
  AddNote(out, Bright(),
          Note{.holdSeconds = 0.075,
               .hz = MidiHz(83),
               .amplitude = 1.0f,
               .attackSeconds = 0.002,
               .releaseSeconds = 0.01});
  AddNote(out, Bright(),
          Note{.startSeconds = 0.08,
               .holdSeconds = 0.33,
               .hz = MidiHz(88),
               .amplitude = 1.0f,
               .attackSeconds = 0.002,
               .releaseSeconds = 0.08,
               .decayPerSecond = 5.0});
  return Finish(std::move(out), effects::kRewardLufs);
}

// Two low, beating buzzes: "no".
std::vector<float> Error() {
  std::vector<float> out(synth::SampleCount(0.42), 0.0f);
  for (double start : {0.0, 0.2}) {
    for (double hz : {110.0, 116.5}) {
      AddNote(out, Buzzy(),
              Note{.startSeconds = start,
                   .holdSeconds = 0.14,
                   .hz = hz,
                   .amplitude = 1.0f,
                   .attackSeconds = 0.01,
                   .releaseSeconds = 0.04,
                   .decayPerSecond = 2.0});
    }
  }
  synth::OnePole soften(1800.0);
  for (float& s : out) s = soften.LowPass(s);
  effects::Saturate(out, 2.0f);
  return Finish(std::move(out), effects::kActionLufs);
}

// A burst of noise whose brightness falls like a wave settling, with a few droplets.
std::vector<float> Splash() {
  std::vector<float> out(synth::SampleCount(0.65), 0.0f);
  synth::Noise noise(0x5a1a5bu);
  synth::OnePole body(3000.0);
  synth::OnePole rumble(250.0);
  const int attack = synth::SampleCount(0.012);
  const float fall = std::exp(-7.0f / AudioClip::kSampleRate);
  float level = 1.0f;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    if (i % 64 == 0) {
      double t = static_cast<double>(i) / AudioClip::kSampleRate;
      body.SetCutoff(600.0 + 3400.0 * std::exp(-6.0 * t));
    }
    float envelope = level * std::min(1.0f, static_cast<float>(i) / attack);
    out[i] = envelope * rumble.HighPass(body.LowPass(noise.Next()));
    level *= fall;
  }
  for (double at : {0.12, 0.21, 0.3}) {
    AddNote(out, synth::SineWave(),
            Note{.startSeconds = at,
                 .holdSeconds = 0.03,
                 .hz = 1100.0 + 900.0 * at,
                 .endHz = 2000.0 + 900.0 * at,
                 .amplitude = 0.12f,
                 .attackSeconds = 0.002,
                 .releaseSeconds = 0.015});
  }
  FadeOut(out, 0.05);
  return Finish(std::move(out), effects::kActionLufs);
}

// A quick falling blip, like a bubble bursting.
std::vector<float> Pop() {
  std::vector<float> out(synth::SampleCount(0.1), 0.0f);
  AddNote(out, synth::SineWave(),
          Note{.holdSeconds = 0.075,
               .hz = 950.0,
               .endHz = 280.0,
               .amplitude = 1.0f,
               .attackSeconds = 0.002,
               .releaseSeconds = 0.025,
               .decayPerSecond = 12.0});
  return Finish(std::move(out), effects::kActionLufs);
}

// A struck bell: inharmonic partials, the higher ones dying sooner, and a fifth above it.
std::vector<float> Chime() {
  struct Partial {
    double ratio;
    float amplitude;
    double decay;
  };
  static constexpr std::array<Partial, 4> kPartials{
      {{1.0, 1.0f, 2.5}, {2.76, 0.5f, 4.0}, {5.4, 0.25f, 6.5}, {8.93, 0.12f, 9.0}}};
  std::vector<float> out(synth::SampleCount(1.6), 0.0f);
  // F#6 and C#7: above the room's melody, which stays below A5, and outside its F major.
  for (auto [start, base, gain] : {std::array{0.0, MidiHz(90), 1.0}, {0.12, MidiHz(97), 0.5}}) {
    for (const Partial& p : kPartials) {
      AddNote(out, synth::SineWave(),
              Note{.startSeconds = start,
                   .holdSeconds = 1.4 - start,
                   .hz = base * p.ratio,
                   .amplitude = p.amplitude * static_cast<float>(gain),
                   .attackSeconds = 0.003,
                   .releaseSeconds = 0.2,
                   .decayPerSecond = p.decay});
    }
  }
  return Finish(std::move(out), effects::kRewardLufs);
}

// "Woof": a short, noisy burst. A buzzy voice whose pitch falls fast from a yelp to a growl,
// roughened by a wobble of its pitch and level and a voice an octave below, with a burst of
// breath at its start, all through the two resonances of a dog's open mouth (near 500 Hz and
// 1.5 kHz).
std::vector<float> Bark() {
  const double length = 0.26;
  std::vector<float> out(synth::SampleCount(length), 0.0f);
  synth::Oscillator voice(Buzzy());
  synth::Oscillator under(Buzzy());
  synth::Noise breath(0xba4cu);
  synth::Noise wobble(0x90f1u);
  synth::OnePole slowWobble(45.0);
  synth::BandPass mouth(500.0, 2.2);
  synth::BandPass bite(1500.0, 3.5);
  const int size = static_cast<int>(out.size());
  for (int i = 0; i < size; ++i) {
    double t = static_cast<double>(i) / AudioClip::kSampleRate;
    // Roughness: a slow random wobble, a few per cent of pitch and a third of the level.
    float rough = slowWobble.LowPass(wobble.Next()) * 6.0f;
    double hz = (170.0 + 300.0 * std::exp(-t / 0.035)) * (1.0 + 0.04 * rough);
    float voiced = voice.Next(hz) + 0.35f * under.Next(hz * 0.5);
    float puff = breath.Next() * static_cast<float>(0.3 + 1.2 * std::exp(-t / 0.03));
    float body = t < 0.004 ? static_cast<float>(t / 0.004)
                           : static_cast<float>(std::exp(-std::max(0.0, t - 0.07) / 0.045));
    float source = body * (voiced * (1.0f + 0.35f * rough) + puff);
    out[i] = mouth.Process(source) + 0.7f * bite.Process(source) + 0.05f * source;
  }
  // A throat pushed hard: rougher, and as loud as the meow without a higher peak.
  effects::Saturate(out, 3.0f);
  FadeOut(out, 0.03);
  return Finish(std::move(out), effects::kVoiceLufs);
}

// "Mi-aa-ow": pitch glides up then down with a growing vibrato while the vowel opens and
// closes (a low-pass that brightens, then darkens), with breath through it.
std::vector<float> Meow() {
  const double length = 0.6;
  std::vector<float> out(synth::SampleCount(length), 0.0f);
  static const Wavetable voice{1.0f, 0.6f, 0.4f, 0.25f, 0.15f, 0.08f};
  synth::Oscillator tone(voice);
  synth::Oscillator vibrato(synth::SineWave());
  synth::OnePole vowel(1200.0);
  synth::Noise breath(0x3e0fu);
  synth::OnePole hiss(900.0);
  const int size = static_cast<int>(out.size());
  for (int i = 0; i < size; ++i) {
    double t = static_cast<double>(i) / AudioClip::kSampleRate;
    double rise = std::min(1.0, t / 0.22);
    double fallPart = std::max(0.0, (t - 0.22) / (length - 0.22));
    double hz = 560.0 + 300.0 * std::sin(rise * 1.5708) - 380.0 * fallPart * fallPart;
    double depth = 0.028 * std::min(1.0, t / 0.3);
    hz *= 1.0 + depth * vibrato.Next(6.0);
    if (i % 64 == 0) vowel.SetCutoff(900.0 + 2200.0 * std::sin(3.14159 * std::min(1.0, t / 0.5)));
    float attack = static_cast<float>(std::min(1.0, t / 0.07));
    float release = static_cast<float>(std::min(1.0, (length - t) / 0.16));
    // Breath through the same vowel: strongest as the mouth opens and as the call dies away.
    float breathLevel = static_cast<float>(0.35 + 0.45 * std::exp(-t / 0.06) +
                                           0.35 * std::max(0.0, (t - 0.4) / (length - 0.4)));
    float air = breathLevel * hiss.HighPass(breath.Next());
    out[i] = attack * release * vowel.LowPass(tone.Next(hz) + air);
  }
  return Finish(std::move(out), effects::kVoiceLufs);
}

// A quick sparkling arpeggio up a major chord; each cascade step starts higher.
std::vector<float> Clear(int step) {
  static constexpr std::array<int, 3> kBaseMidi{72, 76, 79};
  static constexpr std::array<int, 4> kIntervals{0, 4, 7, 12};
  std::vector<float> out(synth::SampleCount(0.4), 0.0f);
  int base = kBaseMidi[step];
  for (size_t k = 0; k < kIntervals.size(); ++k) {
    AddNote(out, Bright(),
            Note{.startSeconds = 0.045 * static_cast<double>(k),
                 .holdSeconds = 0.07,
                 .hz = MidiHz(base + kIntervals[k]),
                 .amplitude = 0.6f + 0.1f * k,
                 .attackSeconds = 0.003,
                 .releaseSeconds = 0.12,
                 .decayPerSecond = 6.0});
  }
  AddNote(out, synth::SineWave(),
          Note{.startSeconds = 0.1,
               .holdSeconds = 0.2,
               .hz = MidiHz(base + 12),
               .endHz = MidiHz(base + 24),
               .amplitude = 0.15f,
               .attackSeconds = 0.02,
               .releaseSeconds = 0.08});
  // Dense rather than spiky: three of them at once over the music stay under the soft clip.
  effects::Saturate(out, 1.8f);
  return Finish(std::move(out), effects::kClearLufs);
}

// A quick upward sweep.
std::vector<float> Jump() {
  std::vector<float> out(synth::SampleCount(0.18), 0.0f);
  AddNote(out, Bright(),
          Note{.holdSeconds = 0.14,
               .hz = 280.0,
               .endHz = 840.0,
               .amplitude = 1.0f,
               .attackSeconds = 0.005,
               .releaseSeconds = 0.035,
               .decayPerSecond = 4.0});
  return Finish(std::move(out), effects::kActionLufs);
}

}  // namespace

std::vector<EffectRecipe> SoundEffectRecipes() {
  return {{"click", Click},
          {"coin", Coin},
          {"error", Error},
          {"splash", Splash},
          {"pop", Pop},
          {"chime", Chime},
          {"bark", Bark},
          {"meow", Meow},
          {"clear1", [] { return Clear(0); }, "clear"},
          {"clear2", [] { return Clear(1); }, "clear"},
          {"clear3", [] { return Clear(2); }, "clear"},
          {"jump", Jump}};
}

}  // namespace engine
