#include "platform/audio/Score.h"

#include <algorithm>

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
  for (int f = 0; f < frames;) {
    while (next_ < notes.size() && notes[next_].start <= position_) {
      const ScoreNote& n = notes[next_++];
      const float amplitude = n.note.amplitude * gain;
      // A chord's notes start together, each right after the other in the score.
      if (!sounding_.empty() && sounding_.back().amplitude == amplitude &&
          sounding_.back().voice.Join(n.wave, n.note)) {
        continue;
      }
      // A full house drops the oldest note rather than allocating on the mixing thread.
      if (sounding_.size() == kMostSounding) sounding_.erase(sounding_.begin());
      sounding_.push_back({NoteVoice(n.wave, n.note, n.noiseHz), amplitude});
    }
    // Until the next note starts or the pass ends the same notes sound: each plays its stretch
    // in one go.
    const int64_t until = next_ < notes.size() ? notes[next_].start : score_->length;
    const int stretch = static_cast<int>(std::max<int64_t>(
        1, std::min<int64_t>(frames - f, std::min(until, score_->length) - position_)));
    for (Sounding& s : sounding_) s.voice.Add(out + f, stretch, s.amplitude);
    // In the order they started, so that the sum, to its last bit, never depends on where the
    // device's blocks fall.
    std::erase_if(sounding_, [](const Sounding& s) { return s.voice.done(); });
    f += stretch;
    position_ += stretch;
    if (position_ >= score_->length) {
      position_ = 0;
      next_ = 0;
    }
  }
}

}  // namespace engine::synth
