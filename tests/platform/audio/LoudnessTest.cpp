#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Loudness.h"

namespace engine::loudness {
namespace {

std::vector<float> Tone(double hz, float amplitude, double seconds) {
  std::vector<float> s(static_cast<size_t>(seconds * AudioClip::kSampleRate));
  for (size_t i = 0; i < s.size(); ++i) {
    s[i] = amplitude *
           static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / AudioClip::kSampleRate));
  }
  return s;
}

// The meters' reference: a full-scale 997 Hz tone on both channels reads 0 LUFS; a tone at
// half that, -6.02. The bass below the K-weighting's cut reads far quieter than its level.
TEST(LoudnessTest, AToneReadsItsReferenceLoudness) {
  EXPECT_NEAR(Integrated(Tone(997.0, 1.0f, 2.0)), 0.0, 0.1);
  EXPECT_NEAR(LoudestWindow(Tone(997.0, 0.5f, 0.5), 0.1), -6.02, 0.1);
  EXPECT_LT(Integrated(Tone(20.0, 1.0f, 2.0)), -10.0);
  EXPECT_EQ(Integrated(std::vector<float>(44100, 0.0f)), kSilenceLufs);
}

// A short sound in a long silence: the loudest 100 ms reads the sound, and the gates keep the
// silence out of the integrated figure (which an average over the whole would put 4.8 dB
// lower; only the blocks across the sound's edges pull it down a little).
TEST(LoudnessTest, SilenceIsGatedOutAndTheLoudestMomentIsFound) {
  std::vector<float> s(3 * AudioClip::kSampleRate, 0.0f);
  std::vector<float> burst = Tone(997.0, 0.25f, 1.0);
  std::copy(burst.begin(), burst.end(), s.begin() + AudioClip::kSampleRate);
  EXPECT_NEAR(LoudestWindow(s, 0.1), -12.04, 0.1);
  EXPECT_GT(Integrated(s), -13.6);
  EXPECT_LT(Integrated(s), -12.0);
}

TEST(LoudnessTest, SetLoudnessReachesItsTargetUnlessThePeakWouldPassTheCeiling) {
  std::vector<float> quiet = Tone(997.0, 0.01f, 0.3);
  SetLoudness(quiet, -20.0, 0.5f);
  EXPECT_NEAR(LoudestWindow(quiet, 0.1), -20.0, 0.05);
  std::vector<float> loud = Tone(997.0, 0.01f, 0.3);
  SetLoudness(loud, -2.0, 0.5f);
  float peak = 0.0f;
  for (float x : loud) peak = std::max(peak, std::fabs(x));
  EXPECT_NEAR(peak, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::loudness
