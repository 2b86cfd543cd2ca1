#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/Synth.h"

namespace engine::synth {

// One note of a track: when it starts, in samples from the track's start, and what plays it
// (a wavetable, or with `wave` nullptr noise through a high-pass at `noiseHz`).
struct ScoreNote {
  int64_t start = 0;
  const Wavetable* wave = nullptr;
  Note note;
  double noiseHz = 0.0;
};

// A whole track as its notes, sorted by start: kilobytes where minutes of samples would take
// tens of megabytes.
struct Score {
  std::vector<ScoreNote> notes;
  // Samples of one pass.
  int64_t length = 0;
  // Scales the whole track to its level in the game.
  float gain = 1.0f;
};

// Plays a score over and over from its start. The notes still ringing at the end carry on into
// the next pass, so the loop has no seam.
class ScorePlayer {
 public:
  explicit ScorePlayer(const Score& score);
  void Restart();
  // Adds the next `frames` samples into `out`.
  void Render(float* out, int frames);

 private:
  struct Sounding {
    NoteVoice voice;
    float amplitude;
  };
  const Score* score_;
  size_t next_ = 0;
  int64_t position_ = 0;
  std::vector<Sounding> sounding_;
};

}  // namespace engine::synth
