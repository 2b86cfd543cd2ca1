#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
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
    {"click", 0.05, 0.12},        {"coin", 0.2, 0.8},       {"error", 0.2, 0.8},
    {"splash", 0.3, 1.2},         {"pop", 0.05, 0.3},       {"chime", 0.6, 2.5},
    {"bark", 0.2, 0.4},           {"meow", 0.45, 0.8},      {"clear1", 0.15, 0.6},
    {"clear2", 0.15, 0.6},        {"clear3", 0.15, 0.6},    {"jump", 0.08, 0.4},
    {"toggle", 0.03, 0.12},       {"end_match3", 0.5, 1.5}, {"end_memory", 0.5, 1.5},
    {"end_runner", 0.5, 1.5},     {"best", 0.5, 1.5},       {"music_room", 60.0, 180.0},
    {"music_games", 60.0, 180.0},
};

// What a clip sounds like: its samples, or the first `seconds` its stream makes.
std::vector<float> Heard(const AudioClip& clip, double seconds = 8.0) {
  if (!clip.streamed()) return clip.samples();
  std::vector<float> out(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0.0f);
  clip.OpenStream()->Render(out.data(), static_cast<int>(out.size()));
  return out;
}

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
    const std::vector<float> s = Heard(*clip);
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
    // The last 10 ms of a pass and the first 10 ms of the next, as a looping voice plays them.
    std::vector<float> s = Heard(*clip, clip->length() + 0.01);
    std::vector<float> around(s.end() - 882, s.end());
    float seam = std::fabs(around[441] - around[440]);
    EXPECT_LE(seam, 2.0f * LargestStepNearSeam(around, 400) + 1e-4f);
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
  const std::vector<EffectRecipe> effects = SoundEffectRecipes();
  Random::Seed(1);
  auto music = MakeRoomMusic();
  for (const EffectRecipe& effect : effects) {
    Random::Seed(1);
    const std::vector<float> once = effect.make();
    Random::Seed(99);
    EXPECT_EQ(once, effect.make()) << effect.name;
  }
  EXPECT_EQ(Heard(*music, 2.0), Heard(*MakeRoomMusic(), 2.0));
}

// Entering a mini-game crossfades the games track to its variant: after the fade the stream
// plays exactly what that variant plays from its start, and the fade itself has no step.
TEST_F(ClipLibraryTest, TheGamesTrackCrossfadesToEachMiniGamesVariant) {
  auto games = MakeGamesMusic();
  const int fade = static_cast<int>(0.4 * AudioClip::kSampleRate);
  const int before = 3 * AudioClip::kSampleRate;
  SelectGamesMusic(GamesMusic::Selection);
  std::unique_ptr<ClipStream> playing = games->OpenStream();
  std::vector<float> out(static_cast<size_t>(before + 2 * fade));
  playing->Render(out.data(), before);
  SelectGamesMusic(GamesMusic::Runner);
  playing->Render(out.data() + before, 2 * fade);
  std::vector<float> runner = Heard(*games, 1.0);
  SelectGamesMusic(GamesMusic::Selection);

  std::vector<float> change(out.begin() + before - 441, out.begin() + before + fade);
  std::vector<float> alone(out.begin() + before - 441, out.begin() + before);
  EXPECT_LE(LargestStepNearSeam(change, change.size() / 2), 3.0f * LargestStepNearSeam(alone, 220));
  for (int i = fade; i < 2 * fade; ++i) {
    ASSERT_NEAR(out[static_cast<size_t>(before + i)], runner[static_cast<size_t>(i)], 1e-6f) << i;
  }
  EXPECT_NE(out[static_cast<size_t>(before + fade / 2)], runner[static_cast<size_t>(fade / 2)]);
}

TEST_F(ClipLibraryTest, UnknownNameLogsOneErrorAndGivesNothing) {
  EXPECT_EQ(ClipLibrary::Get().Find("moo"), nullptr);
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_TRUE(Log::Contains("moo", LogLevel::Error));
}

}  // namespace
}  // namespace engine
