#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Score.h"
#include "platform/audio/Synth.h"

namespace engine::synth {
namespace {

const Wavetable& Tone() {
  static const Wavetable wave{1.0f, 0.3f};
  return wave;
}

// A pad's chord: notes of one sound at three pitches, starting together, and among them one
// held longer, which is another sound.
std::vector<ScoreNote> Chord(int64_t start) {
  std::vector<ScoreNote> chord;
  for (double hz : {220.0, 220.0, 277.2, 329.6}) {
    chord.push_back({start, &Tone(),
                     Note{.holdSeconds = chord.size() == 1 ? 0.025 : 0.02,
                          .hz = hz,
                          .amplitude = 0.2f,
                          .attackSeconds = 0.005,
                          .releaseSeconds = 0.01,
                          .decayPerSecond = 0.5}});
  }
  return chord;
}

// A note of each kind the tracks play: a falling tone with a slow attack, a glide (the kick),
// noise (a hat), a chord, one over another, and a last one ringing past the end of the pass.
Score Fixture() {
  Score score;
  score.length = 3000;
  score.gain = 0.5f;
  score.notes = {
      {0, &Tone(),
       Note{.holdSeconds = 0.03,
            .hz = 330.0,
            .amplitude = 0.4f,
            .attackSeconds = 0.01,
            .releaseSeconds = 0.01,
            .decayPerSecond = 3.0}},
      {200, &SineWave(),
       Note{.holdSeconds = 0.02,
            .hz = 130.0,
            .endHz = 48.0,
            .amplitude = 0.3f,
            .attackSeconds = 0.002,
            .releaseSeconds = 0.005,
            .decayPerSecond = 14.0}},
      {900, nullptr,
       Note{.holdSeconds = 0.005,
            .amplitude = 0.2f,
            .attackSeconds = 0.001,
            .releaseSeconds = 0.004},
       7000.0},
      {2500, &Tone(),
       Note{.holdSeconds = 0.02, .hz = 440.0, .amplitude = 0.4f, .releaseSeconds = 0.01}},
  };
  std::vector<ScoreNote> chord = Chord(1500);
  score.notes.insert(score.notes.begin() + 3, chord.begin(), chord.end());
  return score;
}

std::vector<float> Play(const Score& score, int frames) {
  ScorePlayer player(score);
  std::vector<float> out(static_cast<size_t>(frames), 0.0f);
  player.Render(out.data(), frames);
  return out;
}

// Each note plays its stretch between note starts in one go, envelope segment by segment: the
// samples must not depend on where the device's blocks happen to cut them.
TEST(ScoreTest, AScorePlaysTheSameSamplesWhateverItsBlocks) {
  const Score score = Fixture();
  const int frames = 2 * 3000 + 700;
  const std::vector<float> once = Play(score, frames);

  ScorePlayer pieces(score);
  std::vector<float> cut(frames, 0.0f);
  const int sizes[] = {1, 7, 64, 333, 1024, 2};
  for (int at = 0, k = 0; at < frames; ++k) {
    const int n = std::min(sizes[k % 6], frames - at);
    pieces.Render(cut.data() + at, n);
    at += n;
  }
  EXPECT_EQ(once, cut);
}

// The first note alone: silent before its start, sounding through its hold and release (1323 +
// 441 samples), silent after, and the same in the next pass.
TEST(ScoreTest, ANoteSoundsFromItsStartToTheEndOfItsRelease) {
  Score score = Fixture();
  score.notes.resize(1);
  score.notes[0].start = 100;
  const std::vector<float> out = Play(score, 6000);
  for (int pass : {0, 3000}) {
    SCOPED_TRACE(pass);
    const int start = pass + 100, end = start + 1323 + 441;
    for (int i = pass; i <= start; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    EXPECT_NE(out[start + 1], 0.0f);
    EXPECT_NE(out[end - 1], 0.0f);
    for (int i = end; i < pass + 3000; ++i) ASSERT_EQ(out[i], 0.0f) << i;
  }
}

// The chord's notes share one envelope as they play; they must sound as each would alone.
TEST(ScoreTest, AChordSoundsAsItsNotesWouldOneByOne) {
  Score chord;
  chord.length = 3000;
  chord.notes = Chord(100);
  const std::vector<float> together = Play(chord, 3000);
  std::vector<float> apart(3000, 0.0f);
  for (const ScoreNote& note : chord.notes) {
    Score alone = chord;
    alone.notes = {note};
    const std::vector<float> one = Play(alone, 3000);
    for (int i = 0; i < 3000; ++i) apart[i] += one[i];
  }
  for (int i = 0; i < 3000; ++i) ASSERT_NEAR(together[i], apart[i], 1e-6f) << i;
}

}  // namespace
}  // namespace engine::synth
