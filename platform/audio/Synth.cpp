/*
 * Turns notes into samples: a wavetable read by a 32-bit phase, or high-passed noise, is shaped by
 * an attack, hold and release and added into a caller's buffer. NoteVoice converts a note once to
 * sample counts and per-sample factors; Add picks the source, AddFrom splits the request at
 * segment borders and Run loops over the samples. Phase, level and position stay in the voice
 * between calls, so a note can be drawn in blocks of any size.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.h"

namespace engine::synth {
namespace {

constexpr double kPhaseScale = 4294967296.0;  // 2^32: one cycle of a 32-bit phase

}  // namespace

uint32_t PhaseStep(double hz) {
  double cycles = hz / AudioClip::kSampleRate;
  // Whole cycles leave the phase where it was, and the cast needs a value below 2^32. A quarter of
  // the sample rate gives 0.25 cycles, a step of 1073741824.
  cycles -= std::floor(cycles);
  return static_cast<uint32_t>(cycles * kPhaseScale);
}

int SampleCount(double seconds) {
  return std::max(0, static_cast<int>(std::lround(seconds * AudioClip::kSampleRate)));
}

double MidiHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

Wavetable::Wavetable(std::initializer_list<float> harmonicWeights) {
  for (int i = 0; i < kSize; ++i) {
    double angle = 2.0 * std::numbers::pi * i / kSize;
    double sum = 0.0;
    int partial = 1;
    for (float weight : harmonicWeights) sum += weight * std::sin(angle * partial++);
    table_[i] = static_cast<float>(sum);
  }
  float peak = 0.0f;
  for (int i = 0; i < kSize; ++i) peak = std::max(peak, std::fabs(table_[i]));
  if (peak > 0.0f) {
    for (int i = 0; i < kSize; ++i) table_[i] /= peak;
  }
  // At blends each entry with the one after it, so index 2047 needs entry 2048; repeating the
  // first closes the cycle. This must follow the scaling, which does not reach the extra entry.
  table_[kSize] = table_[0];
}

const Wavetable& SineWave() {
  static const Wavetable sine{1.0f};
  return sine;
}

float Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly and are better mixed than the low ones; scaled, they run
  // from -1 to just under 1.
  return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

void OnePole::SetCutoff(double hz) {
  coefficient_ =
      static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / AudioClip::kSampleRate));
}

float OnePole::LowPass(float x) {
  state_ += coefficient_ * (x - state_);
  return state_;
}

BandPass::BandPass(double centreHz, double q) { Set(centreHz, q); }

void BandPass::Set(double centreHz, double q) {
  double w = 2.0 * std::numbers::pi * centreHz / AudioClip::kSampleRate;
  double alpha = std::sin(w) / (2.0 * q);
  double a0 = 1.0 + alpha;
  b0_ = static_cast<float>(alpha / a0);
  b2_ = -b0_;
  a1_ = static_cast<float>(-2.0 * std::cos(w) / a0);
  a2_ = static_cast<float>((1.0 - alpha) / a0);
}

float BandPass::Process(float x) {
  float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // Shift the older input first, or both would hold the newest sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

// A hold shorter than the attack is stretched to it, so the attack reaches full height, and the
// minimum of one sample keeps the divisions below from dividing by zero. attack_ must stay
// declared before hold_, which reads it.
NoteVoice::NoteVoice(const Wavetable* wave, const Note& note, double noiseHz)
    : wave_(wave),
      hiss_(noiseHz > 0.0 ? noiseHz : 8000.0),
      step_(PhaseStep(note.hz)),
      hz_(note.hz),
      attack_(std::max(1, SampleCount(note.attackSeconds))),
      hold_(std::max(attack_, SampleCount(note.holdSeconds))),
      release_(std::max(1, SampleCount(note.releaseSeconds))) {
  // Per-sample factors, so each sample multiplies instead of calling exp and pow.
  fall_ = static_cast<float>(std::exp(-note.decayPerSecond / AudioClip::kSampleRate));
  glides_ = note.endHz > 0.0 && note.endHz != note.hz;
  // The hold_-th root, so that hold_ multiplications land on endHz: 220 to 440 Hz over 2 samples
  // is a factor of about 1.414 each.
  glide_ = glides_ ? std::pow(note.endHz / note.hz, 1.0 / hold_) : 1.0;
  attackStep_ = 1.0f / static_cast<float>(attack_);
  releaseStep_ = 1.0f / static_cast<float>(release_);
}

namespace {

// A voice's wave at its own phase and at each of its `Joined` tones' phases, summed.
template <int Joined>
struct Tones {
  const Wavetable& wave;
  // Points into the voice, so the advances last although the source is passed by value.
  uint32_t* phases;
  const uint32_t* steps;
  float operator()(uint32_t phase) const {
    float sum = wave.At(phase);
    for (int t = 0; t < Joined; ++t) {
      sum += wave.At(phases[t]);
      phases[t] += steps[t];
    }
    return sum;
  }
};

}  // namespace

bool NoteVoice::Join(const Wavetable* wave, const Note& note) {
  // Built only to compare lengths and decay as rendering uses them, after rounding to samples and
  // floats.
  const NoteVoice other(wave, note);
  const bool sameSound = wave && wave == wave_ && !glides_ && !other.glides_ &&
                         other.attack_ == attack_ && other.hold_ == hold_ &&
                         other.release_ == release_ && other.fall_ == fall_;
  if (!sameSound || at_ != 0 || joined_ == kMostJoined) return false;
  joinedStep_[static_cast<size_t>(joined_++)] = other.step_;
  return true;
}

void NoteVoice::Add(float* out, int frames, float amplitude) {
  if (!wave_) {
    AddFrom(out, frames, amplitude, [this](uint32_t) { return hiss_.HighPass(noise_.Next()); });
    return;
  }
  uint32_t* phases = joinedPhase_.data();
  const uint32_t* steps = joinedStep_.data();
  // The default case handles exactly two joined tones, so a higher limit needs another case first.
  static_assert(kMostJoined == 2);
  switch (joined_) {
    case 0: AddFrom(out, frames, amplitude, Tones<0>{*wave_, phases, steps}); break;
    case 1: AddFrom(out, frames, amplitude, Tones<1>{*wave_, phases, steps}); break;
    default: AddFrom(out, frames, amplitude, Tones<2>{*wave_, phases, steps}); break;
  }
}

template <typename Source>
void NoteVoice::AddFrom(float* out, int frames, float amplitude, Source source) {
  // With attack_ 100 and hold_ 500, a call for 200 frames at position 50 runs 50 samples of
  // attack, then 150 of hold.
  const int end = at_ + std::min(frames, remaining());
  while (at_ < end) {
    const int from = at_;
    if (at_ < attack_) {
      Run<true>(out, std::min(end, attack_) - at_, amplitude, source,
                [this](int at) { return static_cast<float>(at) * attackStep_; });
    } else if (at_ < hold_) {
      Run<true>(out, std::min(end, hold_) - at_, amplitude, source, [](int) { return 1.0f; });
    } else {
      Run<false>(out, end - at_, amplitude, source,
                 [this](int at) { return 1.0f - static_cast<float>(at - hold_) * releaseStep_; });
    }
    out += at_ - from;
  }
}

template <bool Held, typename Source, typename Envelope>
void NoteVoice::Run(float* out, int count, float amplitude, Source source, Envelope envelope) {
  // Kept in locals so the loop holds them in registers rather than in the voice.
  uint32_t phase = phase_, step = step_;
  float level = level_;
  const float fall = fall_;
  for (int i = 0; i < count; ++i) {
    out[i] += amplitude * (level * envelope(at_ + i) * source(phase));
    phase += step;
    // In the release the level and pitch stay where the hold left them; the envelope alone fades
    // the sound.
    if constexpr (Held) {
      level *= fall;
      if (glides_) step = PhaseStep(hz_ *= glide_);
    }
  }
  phase_ = phase;
  step_ = step;
  level_ = level;
  at_ += count;
}

std::vector<float> RenderNote(const Wavetable& wave, const Note& note) {
  NoteVoice voice(&wave, note);
  std::vector<float> sound(static_cast<size_t>(voice.remaining()), 0.0f);
  voice.Add(sound.data(), voice.remaining(), 1.0f);
  return sound;
}

void AddNote(std::vector<float>& out, const Wavetable& wave, const Note& note) {
  // Rendered at amplitude 1, so the note's own amplitude is applied once, in the loop below.
  const std::vector<float> sound = RenderNote(wave, note);
  const size_t start = static_cast<size_t>(SampleCount(note.startSeconds));
  for (size_t i = 0; i < sound.size() && start + i < out.size(); ++i) {
    out[start + i] += note.amplitude * sound[i];
  }
}

void Normalise(std::vector<float>& samples, float peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::fabs(s));
  if (largest <= 0.0f) return;
  float scale = peak / largest;
  for (float& s : samples) s *= scale;
}

}  // namespace engine::synth
