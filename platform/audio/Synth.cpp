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
  table_[kSize] = table_[0];
}

const Wavetable& SineWave() {
  static const Wavetable sine{1.0f};
  return sine;
}

float Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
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
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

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
  glide_ = glides_ ? std::pow(note.endHz / note.hz, 1.0 / hold_) : 1.0;
  attackStep_ = 1.0f / static_cast<float>(attack_);
  releaseStep_ = 1.0f / static_cast<float>(release_);
}

std::vector<float> RenderNote(const Wavetable& wave, const Note& note) {
  NoteVoice voice(&wave, note);
  std::vector<float> sound;
  while (!voice.done()) sound.push_back(voice.Next());
  return sound;
}

void MixAt(std::vector<float>& out, const std::vector<float>& sound, int start, float amplitude,
           bool wrap) {
  const int size = static_cast<int>(out.size());
  if (size == 0) return;
  if (wrap) start %= size;
  // A tail longer than the whole clip would wrap onto itself; it is cut there instead.
  int remaining = std::min(static_cast<int>(sound.size()), wrap ? size : size - start);
  const float* from = sound.data();
  // At most two runs: up to the end, then (wrapping) from the beginning.
  while (remaining > 0) {
    int run = std::min(remaining, size - start);
    float* to = out.data() + start;
    for (int i = 0; i < run; ++i) to[i] += amplitude * from[i];
    from += run;
    remaining -= run;
    start = 0;
  }
}

void AddNote(std::vector<float>& out, const Wavetable& wave, const Note& note, bool wrap) {
  MixAt(out, RenderNote(wave, note), SampleCount(note.startSeconds), note.amplitude, wrap);
}

void NoteCache::Add(std::vector<float>& out, const Wavetable& wave, const Note& note, bool wrap) {
  Key key{&wave,
          note.hz,
          note.endHz,
          note.holdSeconds,
          note.attackSeconds,
          note.releaseSeconds,
          note.decayPerSecond};
  auto it = rendered_.find(key);
  if (it == rendered_.end()) it = rendered_.emplace(key, RenderNote(wave, note)).first;
  MixAt(out, it->second, SampleCount(note.startSeconds), note.amplitude, wrap);
}

void Normalise(std::vector<float>& samples, float peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::fabs(s));
  if (largest <= 0.0f) return;
  float scale = peak / largest;
  for (float& s : samples) s *= scale;
}

}  // namespace engine::synth
