#include "platform/audio/Score.h"

namespace engine::synth {
namespace {

// More notes than any track rings at once; reserved so playing never allocates.
constexpr size_t kMostSounding = 96;

}  // namespace

ScorePlayer::ScorePlayer(const Score& score) : score_(&score) { sounding_.reserve(kMostSounding); }

void ScorePlayer::Restart() {
  next_ = 0;
  position_ = 0;
  sounding_.clear();
}

void ScorePlayer::Render(float* out, int frames) {
  const std::vector<ScoreNote>& notes = score_->notes;
  const float gain = score_->gain;
  for (int f = 0; f < frames; ++f) {
    while (next_ < notes.size() && notes[next_].start <= position_) {
      const ScoreNote& n = notes[next_++];
      // A full house drops the oldest note rather than allocating on the mixing thread.
      if (sounding_.size() == kMostSounding) sounding_.erase(sounding_.begin());
      sounding_.push_back({NoteVoice(n.wave, n.note, n.noiseHz), n.note.amplitude * gain});
    }
    float sum = 0.0f;
    for (size_t i = 0; i < sounding_.size();) {
      Sounding& s = sounding_[i];
      sum += s.amplitude * s.voice.Next();
      if (s.voice.done()) {
        s = sounding_.back();
        sounding_.pop_back();
      } else {
        ++i;
      }
    }
    out[f] += sum;
    if (++position_ >= score_->length) {
      position_ = 0;
      next_ = 0;
    }
  }
}

}  // namespace engine::synth
