#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/VoiceMixer.h"

namespace engine {
namespace {

constexpr int kClipSamples = 1000;

// A rising ramp from 0.1 to 0.4: never zero, below the soft-clip knee, and every sample
// tells where in the clip it came from.
std::shared_ptr<const AudioClip> Ramp(const char* name = "ramp") {
  std::vector<float> samples(kClipSamples);
  for (int i = 0; i < kClipSamples; ++i) samples[i] = 0.1f + 0.3f * i / kClipSamples;
  return std::make_shared<const AudioClip>(name, std::move(samples));
}

// Samples a stop's fade takes.
const int kFade = static_cast<int>(kStopFadeSeconds * AudioClip::kSampleRate);

std::vector<float> Render(VoiceMixer& mixer, int frames, int channels = 1) {
  std::vector<float> out(static_cast<size_t>(frames) * channels, -9.0f);
  mixer.Render(out.data(), frames, channels);
  return out;
}

int Sounding(const std::vector<float>& out) {
  int count = 0;
  for (float s : out) count += s != 0.0f;
  return count;
}

struct PitchCase {
  float pitch;
  int samplesPlayed;
};

class VoiceMixerPitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(VoiceMixerPitchTest, AVoiceLastsItsLengthOverPitchInSamples) {
  const PitchCase c = GetParam();
  auto clip = Ramp();
  // Once in one big block, which the voice ends in the middle of.
  VoiceMixer block;
  auto status = std::make_shared<VoiceStatus>();
  block.Play(1, clip, {.pitch = c.pitch}, status);
  EXPECT_EQ(Sounding(Render(block, 3 * kClipSamples)), c.samplesPlayed);
  EXPECT_FALSE(block.IsPlaying(1));
  EXPECT_TRUE(status->finished);
  // Once a sample at a time: the voice ends exactly with its last sample.
  VoiceMixer single;
  single.Play(1, clip, {.pitch = c.pitch});
  int rendered = 0;
  while (single.IsPlaying(1) && rendered < 10 * kClipSamples) {
    Render(single, 1);
    ++rendered;
  }
  EXPECT_EQ(rendered, c.samplesPlayed);
}

INSTANTIATE_TEST_SUITE_P(Pitches, VoiceMixerPitchTest,
                         ::testing::Values(PitchCase{1.0f, kClipSamples},
                                           PitchCase{2.0f, kClipSamples / 2},
                                           PitchCase{0.5f, kClipSamples * 2}));

TEST(VoiceMixerTest, SlowPitchInterpolatesBetweenSamples) {
  auto clip = Ramp();
  VoiceMixer mixer;
  mixer.Play(1, clip, {.pitch = 0.5f});
  std::vector<float> out = Render(mixer, 4);
  const std::vector<float>& s = clip->samples();
  EXPECT_FLOAT_EQ(out[0], s[0]);
  EXPECT_FLOAT_EQ(out[1], 0.5f * (s[0] + s[1]));
  EXPECT_FLOAT_EQ(out[2], s[1]);
}

TEST(VoiceMixerTest, LoopingVoiceKeepsGoingAndWrapsItsPosition) {
  VoiceMixer mixer;
  auto status = std::make_shared<VoiceStatus>();
  mixer.Play(1, Ramp(), {.loop = true}, status);
  std::vector<float> out = Render(mixer, 10 * kClipSamples + 250);
  EXPECT_EQ(Sounding(out), static_cast<int>(out.size()));
  EXPECT_TRUE(mixer.IsPlaying(1));
  EXPECT_FALSE(status->finished);
  EXPECT_NEAR(status->positionSeconds, 250.0 / AudioClip::kSampleRate, 1e-9);
  // After the seam it plays the clip's start again.
  EXPECT_FLOAT_EQ(out[kClipSamples], Ramp()->samples()[0]);
}

TEST(VoiceMixerTest, StopSilencesAndPlayRestartsFromTheBeginning) {
  auto clip = Ramp();
  const float first = clip->samples()[0];
  VoiceMixer mixer;
  mixer.Play(1, clip, {});
  Render(mixer, 300);
  EXPECT_NEAR(mixer.PlaybackSeconds(1), 300.0 / AudioClip::kSampleRate, 1e-9);

  mixer.Stop(1);
  EXPECT_FALSE(mixer.IsPlaying(1));
  EXPECT_EQ(mixer.PlaybackSeconds(1), 0.0);
  // Heard fading out, then gone.
  EXPECT_EQ(Sounding(Render(mixer, kFade + 10)), kFade);
  EXPECT_EQ(mixer.voiceCount(), 0);

  mixer.Play(1, clip, {});
  EXPECT_FLOAT_EQ(Render(mixer, 1)[0], first);
  Render(mixer, 100);
  // Playing again while playing also starts over; the old play fades out beside it.
  mixer.Play(1, clip, {});
  EXPECT_NEAR(mixer.PlaybackSeconds(1), 0.0, 1e-12);
  Render(mixer, kFade + 1);
  EXPECT_EQ(mixer.voiceCount(), 1);
  EXPECT_NEAR(mixer.PlaybackSeconds(1), (kFade + 1.0) / AudioClip::kSampleRate, 1e-9);
}

TEST(VoiceMixerTest, VolumeScalesAndVoicesAdd) {
  auto clip = Ramp();
  VoiceMixer full;
  full.Play(1, clip, {.volume = 1.0f});
  VoiceMixer half;
  half.Play(1, clip, {.volume = 0.5f});
  VoiceMixer silent;
  silent.Play(1, clip, {.volume = 0.0f});
  std::vector<float> loud = Render(full, 200);
  std::vector<float> quiet = Render(half, 200);
  EXPECT_EQ(Sounding(Render(silent, 200)), 0);
  for (int i = 0; i < 200; ++i) ASSERT_FLOAT_EQ(quiet[i], 0.5f * loud[i]) << i;

  // Two quiet voices of different effects sum (still under the knee) and reach every channel
  // alike.
  VoiceMixer both;
  both.Play(1, clip, {.volume = 0.5f});
  both.Play(2, Ramp("other"), {.volume = 0.5f});
  std::vector<float> stereo = Render(both, 200, 2);
  for (int i = 0; i < 200; ++i) {
    ASSERT_FLOAT_EQ(stereo[2 * i], loud[i]) << i;
    ASSERT_FLOAT_EQ(stereo[2 * i + 1], loud[i]) << i;
  }
}

// A track made as it plays whose every sample tells how much of it has been made.
class CountingStream final : public ClipStream {
 public:
  explicit CountingStream(int* made) : made_(made) {}
  void Render(float* out, int frames) override {
    for (int i = 0; i < frames; ++i) out[i] = 0.1f + 1e-6f * static_cast<float>(*made_ + i);
    *made_ += frames;
  }

 private:
  int* made_;
};

// Muted music costs nothing: once its glide down is silent the track is not made at all, and
// heard again it takes up where it was. A one-shot turned down still ends on time, and a silent
// voice stopped has nothing left to fade.
TEST(VoiceMixerTest, ASilentVoiceIsNotMixedAndASilentTrackHoldsItsPlace) {
  int made = 0;
  auto track = std::make_shared<const AudioClip>(
      "track", 100000, [&made] { return std::make_unique<CountingStream>(&made); }, true);
  VoiceMixer mixer;
  mixer.Play(1, track, {.loop = true});
  Render(mixer, 500);
  mixer.Adjust(1, {.volume = 0.0f, .loop = true});
  Render(mixer, 4 * 1024);
  const int madeWhenSilent = made;
  const double heldAt = mixer.PlaybackSeconds(1);
  EXPECT_LT(madeWhenSilent, 500 + 4 * 1024);

  mixer.Play(2, Ramp(), {.volume = 0.0f});
  EXPECT_EQ(Sounding(Render(mixer, 44100)), 0);
  EXPECT_EQ(made, madeWhenSilent);
  EXPECT_TRUE(mixer.IsPlaying(1));
  EXPECT_EQ(mixer.PlaybackSeconds(1), heldAt);
  EXPECT_FALSE(mixer.IsPlaying(2));

  mixer.Adjust(1, {.volume = 1.0f, .loop = true});
  std::vector<float> back = Render(mixer, 2000);
  EXPECT_EQ(made, madeWhenSilent + 2000);
  EXPECT_NEAR(back.back(), 0.1f + 1e-6f * static_cast<float>(made - 1), 1e-4f);

  mixer.Adjust(1, {.volume = 0.0f, .loop = true});
  Render(mixer, 4 * 1024);
  mixer.Stop(1, 2.0f);
  Render(mixer, 1);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(VoiceMixerTest, AdjustChangesPitchFromTheCurrentPosition) {
  VoiceMixer mixer;
  mixer.Play(1, Ramp(), {});
  Render(mixer, 500);
  mixer.Adjust(1, {.pitch = 2.0f});
  // The remaining 500 clip samples take 250 at double speed.
  EXPECT_EQ(Sounding(Render(mixer, 1000)), 250);
}

TEST(VoiceMixerTest, LoudMixesBendBelowFullScaleInsteadOfClipping) {
  EXPECT_FLOAT_EQ(VoiceMixer::SoftClip(0.3f), 0.3f);
  EXPECT_FLOAT_EQ(VoiceMixer::SoftClip(-0.5f), -0.5f);
  float previous = 0.0f;
  for (float x = 0.0f; x <= 8.0f; x += 0.01f) {
    float y = VoiceMixer::SoftClip(x);
    ASSERT_GE(y, previous) << x;
    ASSERT_LE(y, 1.0f) << x;
    ASSERT_FLOAT_EQ(VoiceMixer::SoftClip(-x), -y) << x;
    previous = y;
  }
  // Six full-scale voices at once still stay inside the range.
  std::vector<float> loud(100, 0.5f);
  VoiceMixer mixer;
  for (VoiceId id = 1; id <= 6; ++id) {
    mixer.Play(id, std::make_shared<const AudioClip>("loud" + std::to_string(id), loud), {});
  }
  for (float s : Render(mixer, 100)) ASSERT_LT(s, 1.0f);
}

TEST(VoiceMixerTest, OutOfRangeSettingsAreClampedSoAVoiceStillEnds) {
  for (float pitch : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(pitch);
    VoiceMixer mixer;
    mixer.Play(1, Ramp(), {.pitch = pitch, .volume = 7.0f});
    std::vector<float> out = Render(mixer, 1);
    EXPECT_LE(out[0], Ramp()->samples()[0] + 1e-6f);
    Render(mixer, static_cast<int>(kClipSamples / VoiceSettings::kMinPitch) + 1);
    EXPECT_FALSE(mixer.IsPlaying(1));
  }
}

}  // namespace
}  // namespace engine
