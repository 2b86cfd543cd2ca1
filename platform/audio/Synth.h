#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine::synth {

// Building blocks for the effects and the music. Everything is plain loops over samples at
// AudioClip::kSampleRate, with table look-ups instead of std::sin and a fixed-point phase, so
// that every clip together builds in a few tens of milliseconds (these files are compiled
// optimised even in a debug build, where the tests make every clip).
// Deterministic: no engine::Random.

int SampleCount(double seconds);
// Equal-tempered pitch of a MIDI note number (69 is A4, 440 Hz).
double MidiHz(double midiNote);

// One cycle of a waveform made of harmonics (weights of partials 1, 2, 3 ...), peak 1.
class Wavetable {
 public:
  static constexpr int kSizeBits = 11;
  static constexpr int kSize = 1 << kSizeBits;

  Wavetable(std::initializer_list<float> harmonicWeights);
  // `phase` is a fraction of a cycle scaled to 2^32.
  float At(uint32_t phase) const {
    constexpr int kFractionBits = 32 - kSizeBits;
    constexpr float kFractionScale = 1.0f / (1u << kFractionBits);
    uint32_t index = phase >> kFractionBits;
    float fraction = static_cast<float>(phase & ((1u << kFractionBits) - 1)) * kFractionScale;
    return table_[index] + (table_[index + 1] - table_[index]) * fraction;
  }

 private:
  std::array<float, kSize + 1> table_{};
};

// The pure sine table, shared by every caller.
const Wavetable& SineWave();

// How far a 32-bit phase moves per sample at `hz`.
uint32_t PhaseStep(double hz);

// Reads a wavetable at a frequency that may change every sample (glides, vibrato).
class Oscillator {
 public:
  explicit Oscillator(const Wavetable& wave) : wave_(&wave) {}
  float Next(double hz) { return NextStep(PhaseStep(hz)); }
  float NextStep(uint32_t phaseStep) {
    float value = wave_->At(phase_);
    phase_ += phaseStep;
    return value;
  }

 private:
  const Wavetable* wave_;
  uint32_t phase_ = 0;
};

// White noise in -1..1 from a small LCG of its own.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float Next();

 private:
  uint32_t state_;
};

// One-pole low-pass; HighPass is the input minus the low-passed part.
class OnePole {
 public:
  explicit OnePole(double cutoffHz) { SetCutoff(cutoffHz); }
  void SetCutoff(double hz);
  float LowPass(float x);
  float HighPass(float x) { return x - LowPass(x); }

 private:
  float coefficient_ = 0.0f;
  float state_ = 0.0f;
};

// Two-pole resonant band-pass (a vowel-like formant), unit gain at its centre.
class BandPass {
 public:
  BandPass(double centreHz, double q);
  void Set(double centreHz, double q);
  float Process(float x);

 private:
  float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A note of an instrument: a linear attack, an exponential fall while held, a linear release.
struct Note {
  double startSeconds = 0.0;
  // From the start to the beginning of the release.
  double holdSeconds = 0.2;
  double hz = 440.0;
  // Frequency reached at the end of the hold by an exponential glide; 0 keeps `hz`.
  double endHz = 0.0;
  float amplitude = 0.2f;
  double attackSeconds = 0.01;
  double releaseSeconds = 0.1;
  // Fall of the level per second while held, as in exp(-decay * t); 0 holds it flat.
  double decayPerSecond = 0.0;
};

// A note played as the music streams its score: each call adds its next stretch of samples,
// in runs of one envelope segment at a time (attack, hold, release) so the loop for a sample
// holds no test of where in the note it is. `wave` nullptr plays white noise through a
// high-pass at `noiseHz` instead (the hi-hats and snares).
class NoteVoice {
 public:
  NoteVoice() = default;
  NoteVoice(const Wavetable* wave, const Note& note, double noiseHz = 0.0);
  bool done() const { return at_ >= hold_ + release_; }
  // Samples still to come, release included.
  int remaining() const { return hold_ + release_ - at_; }
  // Adds `amplitude` times the next `frames` samples (fewer if the note ends first) into `out`.
  void Add(float* out, int frames, float amplitude);
  // Takes `note` in as another tone of this voice when it is the same sound at another pitch
  // (wave, envelope, no glide) and neither has begun: a pad's chord then runs one envelope and
  // adds into the mix once instead of three times. False, and nothing changes, otherwise.
  bool Join(const Wavetable* wave, const Note& note);

 private:
  template <typename Source>
  void AddFrom(float* out, int frames, float amplitude, Source source);
  // One envelope segment of `count` samples, `envelope(at)` its shape; `Held` before the
  // release, while the level falls and a glide moves the pitch.
  template <bool Held, typename Source, typename Envelope>
  void Run(float* out, int count, float amplitude, Source source, Envelope envelope);

  const Wavetable* wave_ = nullptr;
  Noise noise_{0x9e3779b9u};
  OnePole hiss_{8000.0};
  uint32_t phase_ = 0;
  uint32_t step_ = 0;
  double hz_ = 0.0;
  double glide_ = 1.0;
  bool glides_ = false;
  float level_ = 1.0f;
  float fall_ = 1.0f;
  float attackStep_ = 1.0f;
  float releaseStep_ = 1.0f;
  int attack_ = 1;
  int hold_ = 1;
  int release_ = 1;
  int at_ = 0;
  // The tones joined to this one, each with its own phase.
  static constexpr int kMostJoined = 2;
  int joined_ = 0;
  std::array<uint32_t, kMostJoined> joinedPhase_{};
  std::array<uint32_t, kMostJoined> joinedStep_{};
};

// The note's sound at amplitude 1, from its start to the end of its release.
std::vector<float> RenderNote(const Wavetable& wave, const Note& note);

// Renders the note and adds it into `out` at its start; past the end of `out` it is cut.
void AddNote(std::vector<float>& out, const Wavetable& wave, const Note& note);

// Scales so the largest magnitude is `peak`; silence stays silence.
void Normalise(std::vector<float>& samples, float peak);

}  // namespace engine::synth
