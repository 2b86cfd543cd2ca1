/*
 * These tests check when sound effects are synthesised and how they are kept on disk. A library
 * hands out effects unmade; playing one, reading its samples or calling MakeOne makes it. Once
 * KeepIn names a folder, made effects are stored there and a later library can read them back. The
 * tests that write files use a temporary folder of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/ClipCache.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/Log.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::TempDir;

// Counts the clips that are not streamed. Two tests rely on it, so it must change whenever an
// effect is added or removed.
constexpr int kEffects = 17;

std::vector<std::filesystem::path> FilesIn(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  // The iterator promises no order, so callers count or search the result.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry);
  return files;
}

// Making the library synthesises nothing: the first frame waits for none of it.
TEST(ClipMakingTest, NoEffectIsMadeUntilItsTurnOrItIsPlayed) {
  ClipLibrary library;
  for (const std::string& name : library.Names()) {
    const auto clip = library.Find(name);
    // Finding a clip must not make it. Streamed clips report made from the start.
    EXPECT_EQ(clip->made(), clip->streamed()) << name;
  }

  // Played before its turn: made as it is played, and heard at once.
  const auto chime = library.Find("chime");
  VoiceMixer mixer;
  mixer.Play(1, chime, VoiceSettings{});
  std::vector<float> out(2048);
  mixer.Render(out.data(), static_cast<int>(out.size()), 1);
  EXPECT_TRUE(chime->made());
  // The clip must outlast the block, or sample 1000 might not exist or the voice might end within
  // it.
  ASSERT_GT(chime->sampleCount(), 2048);
  EXPECT_FLOAT_EQ(out[1000], chime->samples()[1000]);

  int made = 0;
  while (library.MakeOne()) ++made;
  EXPECT_EQ(made, kEffects - 1) << "one a call, skipping the chime already made";
  for (const std::string& name : library.Names()) EXPECT_TRUE(library.Find(name)->made()) << name;
}

TEST(ClipMakingTest, AKeptEffectIsReadBackAndADamagedOneMadeAgain) {
  Log::Clear();
  TempDir folder("clip-cache");
  std::vector<float> made;
  {
    ClipLibrary library;
    library.KeepIn(folder.path());
    // Reading the samples is what makes the effect and stores it.
    made = library.Find("pop")->samples();
  }
  const std::vector<std::filesystem::path> files = FilesIn(folder.path());
  ASSERT_EQ(files.size(), 1u) << "only the effect that was made is kept";
  const std::filesystem::path kept = files[0];
  const auto whole = std::filesystem::file_size(kept);

  // Each call uses a new library, so nothing made earlier is in memory and the folder's file has
  // to be dealt with.
  const auto remade = [&] {
    ClipLibrary library;
    library.KeepIn(folder.path());
    EXPECT_EQ(library.Find("pop")->samples(), made);
    EXPECT_EQ(std::filesystem::file_size(kept), whole) << "kept whole again";
  };
  remade();
  // Six bytes are three 16-bit samples off the end.
  std::filesystem::resize_file(kept, whole - 6);
  remade();
  { std::ofstream(kept, std::ios::binary | std::ios::trunc) << "not a sound"; }
  remade();
  {
    // Whole and of the right length, but a sample changed: it could be a blast of noise.
    std::fstream f(kept, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(16 + 2 * 100);
    // The sample becomes 0x7f7f, 32639 of at most 32767. The file size does not change, so only
    // the comparison of samples can catch this damage.
    f.write("\x7f\x7f", 2);
  }
  remade();
  // A damaged file is an expected case: it is replaced without an error being logged.
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// An older build's effects go once this one's are all made; other files stay.
TEST(ClipMakingTest, OnlyThisBuildsEffectsAreKept) {
  TempDir folder("clip-cache");
  for (const char* name :
       {"clip-0123456789abcdef.pcm", "clip-0123456789abcdef.f32", "emoji-1.argb"}) {
    std::ofstream(folder / name) << "old";
  }
  ClipLibrary library;
  library.KeepIn(folder.path());
  // Runs until nothing is left to make, because the old files need only be gone by then.
  while (library.MakeOne()) {
  }
  std::vector<std::string> names;
  for (const auto& file : FilesIn(folder.path())) names.push_back(file.filename().string());
  // The 17 effects and the emoji file make 18; both planted clip files must have gone.
  EXPECT_EQ(names.size(), kEffects + 1u);
  EXPECT_NE(std::find(names.begin(), names.end(), "emoji-1.argb"), names.end());
  for (const std::string& name : names) EXPECT_EQ(name.find("0123456789abcdef"), std::string::npos);
}

TEST(ClipMakingTest, TheFileNameFollowsTheNameAndTheRecipes) {
  TempDir folder("clip-cache");
  const ClipCache cache(folder.path(), "recipes 1");
  // Both caches share one folder, so only the recipes text can keep their files apart.
  const ClipCache changed(folder.path(), "recipes 2");
  EXPECT_NE(cache.PathOf("pop"), cache.PathOf("coin"));
  EXPECT_NE(cache.PathOf("pop"), changed.PathOf("pop"));

  cache.Store("pop", {16384, -8192, 0});
  EXPECT_EQ(cache.Load("pop"), (std::vector<int16_t>{16384, -8192, 0}));
  EXPECT_FALSE(changed.Load("pop")) << "samples of other recipes are not played";
  EXPECT_FALSE(cache.Load("coin"));
}

}  // namespace
}  // namespace engine
