#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/VoiceMixer.h"

namespace engine {
namespace {

constexpr int kRate = AudioClip::kSampleRate;

// A kept sample is exact to one step of its 16 bits.
constexpr float kPcmStep = 1.0f / AudioClip::kPcmFullScale;

// A steady level: any step in the output is the mixer's doing, never the clip's.
std::shared_ptr<const AudioClip> Level(float level, double seconds, std::string name = "level",
                                       std::string group = "") {
  return std::make_shared<const AudioClip>(
      std::move(name), std::vector<float>(static_cast<size_t>(seconds * kRate), level), false,
      std::move(group));
}

std::vector<float> Render(VoiceMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames));
  mixer.Render(out.data(), frames, 1);
  return out;
}

float LargestStep(const std::vector<float>& s) {
  float step = 0.0f;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
  return step;
}

int Sounding(const std::vector<float>& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](float x) { return x != 0.0f; }));
}

int Samples(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

struct CutCase {
  const char* what;
  float fadeSeconds;
  bool replace;
};

class VoiceCutTest : public ::testing::TestWithParam<CutCase> {};

// A loud steady voice cut off mid-play never drops in one sample: the largest step is what a
// quarter-sine fade over the fade length makes, about level * (pi/2) / samples, and the sound
// is gone exactly when the fade ends.
TEST_P(VoiceCutTest, ACutVoiceFadesOverItsFadeWithoutAStep) {
  const CutCase c = GetParam();
  const float level = 0.6f;
  VoiceMixer mixer;
  mixer.Play(1, Level(level, 1.0), {});
  std::vector<float> out = Render(mixer, 300);
  if (c.replace) {
    mixer.Play(1, Level(0.0f, 1.0, "silence"), {});
  } else {
    mixer.Stop(1, c.fadeSeconds);
  }
  if (!c.replace) {
    EXPECT_FALSE(mixer.IsPlaying(1));
  }
  std::vector<float> after = Render(mixer, Samples(c.fadeSeconds) + 200);
  out.insert(out.end(), after.begin(), after.end());
  const float bound = 1.1f * level * 1.5708f / static_cast<float>(Samples(c.fadeSeconds));
  EXPECT_LE(LargestStep(out), bound);
  EXPECT_NEAR(Sounding(after), Samples(c.fadeSeconds), 1);
}

INSTANTIATE_TEST_SUITE_P(Cuts, VoiceCutTest,
                         ::testing::Values(CutCase{"stop", kStopFadeSeconds, false},
                                           CutCase{"restart", kStopFadeSeconds, true},
                                           CutCase{"source gone", kLeaveFadeSeconds, false}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST(VoiceFadeTest, ACrossfadeFadesTheOldTrackOutAndTheNewInOverItsLength) {
  const float crossfade = 0.4f;
  const int length = Samples(crossfade);
  VoiceMixer mixer;
  VoiceSettings music{.loop = true, .crossfadeSeconds = crossfade};
  mixer.Play(1, Level(0.3f, 2.0, "old"), music);
  // The first track fades in too, from silence.
  std::vector<float> in = Render(mixer, length + 10);
  EXPECT_FLOAT_EQ(in[0], 0.0f);
  EXPECT_LT(in[length / 2], 0.3f * 0.75f);
  EXPECT_NEAR(in[length + 5], 0.3f, kPcmStep);

  // The change: the old track out over the crossfade, the new in; equal power on the way.
  mixer.Stop(1);
  mixer.Play(1, Level(0.0f, 2.0, "new"), music);
  std::vector<float> out = Render(mixer, length + 10);
  EXPECT_NEAR(Sounding(out), length, 1);
  EXPECT_NEAR(out[length / 2], 0.3f * std::sqrt(0.5f), 0.01f);
  EXPECT_LE(LargestStep(out), 0.3f * 1.6f / static_cast<float>(length));
  EXPECT_EQ(mixer.voiceCount(), 1);
}

TEST(VoiceFadeTest, CopiesOfOneEffectAreLimitedAndShareTheirLoudness) {
  VoiceMixer mixer;
  // Three clips of one effect (the clearing sounds) and one of another.
  auto clear = [](int k) { return Level(0.3f, 1.0, "clear" + std::to_string(k), "clear"); };
  mixer.Play(9, Level(0.1f, 1.0, "coin"), {});
  mixer.Play(1, clear(1), {});
  EXPECT_NEAR(Render(mixer, 1)[0], 0.4f, 2 * kPcmStep);
  mixer.Play(2, clear(2), {});
  mixer.Play(3, clear(3), {});
  // Each copy glides to 3^-0.7: the three together at 0.3 * 3^0.3, not 0.9.
  const float together = 0.1f + 0.3f * std::pow(3.0f, 0.3f);
  std::vector<float> three = Render(mixer, Samples(0.05f));
  EXPECT_NEAR(three.back(), together, 1e-3f);
  EXPECT_LE(LargestStep(three), 0.3f);

  // A fourth copy fades the oldest out; the other effect is untouched.
  mixer.Play(4, clear(1), {});
  EXPECT_FALSE(mixer.IsPlaying(1));
  for (VoiceId id : {2, 3, 4, 9}) EXPECT_TRUE(mixer.IsPlaying(id)) << id;
  std::vector<float> four = Render(mixer, Samples(0.05f));
  EXPECT_NEAR(four.back(), together, 1e-3f);
  EXPECT_EQ(mixer.voiceCount(), 4);

  // As copies end, the rest glide back up: one left plays at its own level.
  mixer.Stop(2);
  mixer.Stop(3);
  EXPECT_NEAR(Render(mixer, Samples(0.05f)).back(), 0.4f, 1e-3f);
}

TEST(VoiceFadeTest, AVolumeChangeGlidesInsteadOfJumping) {
  VoiceMixer mixer;
  mixer.Play(1, Level(0.6f, 1.0, "track"), {.loop = true});
  Render(mixer, 100);
  // The player turns the music down to a third, and then off.
  mixer.Adjust(1, {.volume = 1.0f / 3.0f, .loop = true});
  std::vector<float> down = Render(mixer, Samples(0.05f));
  mixer.Adjust(1, {.volume = 0.0f, .loop = true});
  std::vector<float> off = Render(mixer, Samples(0.05f));
  EXPECT_NEAR(down.back(), 0.2f, 1e-4f);
  EXPECT_NEAR(off.back(), 0.0f, 1e-4f);
  EXPECT_LE(std::max(LargestStep(down), LargestStep(off)), 0.6f * 0.01f);
}

}  // namespace
}  // namespace engine
