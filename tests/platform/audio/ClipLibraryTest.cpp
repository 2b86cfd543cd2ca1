#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MusicTracks.h"
#include "platform/audio/SoundEffects.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace engine {
namespace {

class ClipLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    Random::Seed(7);
  }
  void TearDown() override { Log::SetEcho(true); }
};

struct ExpectedClip {
  const char* name;
  double minSeconds;
  double maxSeconds;
};

// Every clip the scenes ask for, with the length its use needs.
const std::vector<ExpectedClip> kClips = {
    {"click", 0.05, 0.12},      {"coin", 0.2, 0.8},          {"error", 0.2, 0.8},
    {"splash", 0.3, 1.2},       {"pop", 0.05, 0.3},          {"chime", 0.6, 2.5},
    {"bark", 0.2, 0.4},         {"meow", 0.45, 0.8},         {"clear1", 0.15, 0.6},
    {"clear2", 0.15, 0.6},      {"clear3", 0.15, 0.6},       {"jump", 0.08, 0.4},
    {"music_room", 20.0, 60.0}, {"music_games", 20.0, 60.0},
};

float Peak(const std::vector<float>& s) {
  float peak = 0.0f;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  return peak;
}

double Rms(const std::vector<float>& s) {
  double sum = 0.0;
  for (float x : s) sum += static_cast<double>(x) * x;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

int ZeroCrossings(const std::vector<float>& s) {
  int count = 0;
  for (size_t i = 1; i < s.size(); ++i) count += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
  return count;
}

// Largest step between neighbouring samples among the first and last `span` samples.
float LargestStepNearSeam(const std::vector<float>& s, size_t span) {
  float largest = 0.0f;
  for (size_t i = 1; i < span; ++i) {
    largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
    largest = std::max(largest, std::fabs(s[s.size() - i] - s[s.size() - i - 1]));
  }
  return largest;
}

TEST_F(ClipLibraryTest, EveryClipExistsWithASensibleLengthAndLevel) {
  ClipLibrary& library = ClipLibrary::Get();
  for (const ExpectedClip& expected : kClips) {
    SCOPED_TRACE(expected.name);
    auto clip = library.Find(expected.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), expected.name);
    EXPECT_GE(clip->length(), expected.minSeconds);
    EXPECT_LE(clip->length(), expected.maxSeconds);
    const std::vector<float>& s = clip->samples();
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); }));
    EXPECT_GT(Rms(s), 0.02) << "silent or nearly so";
    // Headroom so that a few sounds at once do not drive the mixer into its soft clip.
    EXPECT_LE(Peak(s), 0.5f);
    if (clip->loopable()) continue;
    // A one-shot that starts or stops away from silence clicks.
    EXPECT_LT(std::fabs(s.front()), 0.02f);
    EXPECT_LT(std::fabs(s.back()), 0.02f);
  }
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_EQ(library.Names().size(), kClips.size());
}

TEST_F(ClipLibraryTest, MusicLoopsWithoutAStepAtTheSeam) {
  for (const char* name : {"music_room", "music_games"}) {
    SCOPED_TRACE(name);
    auto clip = ClipLibrary::Get().Find(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->loopable());
    const std::vector<float>& s = clip->samples();
    float seam = std::fabs(s.front() - s.back());
    EXPECT_LE(seam, 2.0f * LargestStepNearSeam(s, 441) + 1e-4f);
  }
  EXPECT_FALSE(ClipLibrary::Get().Find("coin")->loopable());
}

TEST_F(ClipLibraryTest, ClearingSoundsRiseFromOneCascadeStepToTheNext) {
  ClipLibrary& library = ClipLibrary::Get();
  int first = ZeroCrossings(library.Find("clear1")->samples());
  int second = ZeroCrossings(library.Find("clear2")->samples());
  int third = ZeroCrossings(library.Find("clear3")->samples());
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
}

TEST_F(ClipLibraryTest, SynthesisIsTheSameWhateverTheGameSeed) {
  Random::Seed(1);
  auto effects = MakeSoundEffects();
  auto music = MakeRoomMusic();
  Random::Seed(99);
  auto effectsAgain = MakeSoundEffects();
  ASSERT_EQ(effects.size(), effectsAgain.size());
  for (size_t i = 0; i < effects.size(); ++i) {
    EXPECT_EQ(effects[i]->samples(), effectsAgain[i]->samples()) << effects[i]->name();
  }
  EXPECT_EQ(music->samples(), MakeRoomMusic()->samples());
}

TEST_F(ClipLibraryTest, UnknownNameLogsOneErrorAndGivesNothing) {
  EXPECT_EQ(ClipLibrary::Get().Find("moo"), nullptr);
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_TRUE(Log::Contains("moo", LogLevel::Error));
}

}  // namespace
}  // namespace engine
