/*
 * Checks how emoji pictures are kept as files between runs, with each GlyphCache over the same
 * folder standing for one run of the program. A glyph cache draws an emoji, later frames or its
 * own destruction write the file, and the next cache reads it. The tests therefore turn on when a
 * cache is destroyed and how often BeginFrame is called. A separate EmojiRasterCache serves only
 * to work out the file names to look for.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DrawFixture.h"
#include "platform/sdl/EmojiRasterCache.h"
#include "platform/sdl/GlyphCache.h"

namespace engine::testing {
namespace {

const char* kBone = "\xF0\x9F\xA6\xB4";
const char* kCat = "\xF0\x9F\x90\xB1";

class EmojiRasterCacheTest : public DrawFixture {
 protected:
  // The process id keeps test processes that run at once out of each other's folder, and the first
  // removal clears what an earlier process with the same id may have left.
  void SetUp() override {
    DrawFixture::SetUp();
    folder = (std::filesystem::temp_directory_path() /
              ("petgame_emoji_cache_" + std::to_string(getpid())))
                 .string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    DrawFixture::TearDown();
  }
  // The emoji's picture as one fresh cache over `folder` makes it: its size and its file.
  std::pair<int, std::string> Picture() {
    GlyphFonts fonts;
    fonts.emojiCache = folder;
    // This cache lives only for the call. Its destruction on return writes the picture still
    // waiting, so the caller finds the file in place. The renderer must exist already.
    GlyphCache glyphs(renderer_, fonts);
    glyphs.BeginFrame();
    const GlyphCache::Glyph* g = glyphs.Emoji(kDog);
    EXPECT_NE(g, nullptr);
    // Width and height are packed into one number to compare at once: 136 x 128 would give
    // 1360128. Zero stands for no picture.
    return {g ? g->width * 10000 + g->height : 0,
            EmojiRasterCache(folder, fonts.emoji, GlyphCache::kEmojiStrikePx).PathOf(kDog)};
  }
  std::string folder;
};

TEST_F(EmojiRasterCacheTest, APictureIsKeptReadBackAndMadeAgainWhenDamaged) {
  MakeRenderer(540, 960);
  const auto [size, path] = Picture();
  ASSERT_TRUE(std::filesystem::exists(path)) << "the first run keeps the picture";
  const auto kept = std::filesystem::file_size(path);
  EXPECT_EQ(Picture().first, size) << "read back at the same size";

  std::filesystem::resize_file(path, kept / 2);
  EXPECT_EQ(Picture().first, size) << "a short file is drawn afresh";
  EXPECT_EQ(std::filesystem::file_size(path), kept) << "and kept whole again";
  { std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a picture"; }
  // The stream was a temporary, closed at the end of its statement, so the next cache already
  // finds the wrong text in the file.
  EXPECT_EQ(Picture().first, size);
  EXPECT_EQ(std::filesystem::file_size(path), kept);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// Writing is left to later frames, so a first frame never waits on it; nothing is lost when the
// cache goes first.
TEST_F(EmojiRasterCacheTest, PicturesAreWrittenInTheFramesAfterTheOneThatMadeThem) {
  MakeRenderer(540, 960);
  GlyphFonts fonts;
  fonts.emojiCache = folder;
  // The folder, face and strike size must be those the glyph cache uses, or the paths would name
  // other files.
  const EmojiRasterCache names(folder, fonts.emoji, GlyphCache::kEmojiStrikePx);
  {
    GlyphCache glyphs(renderer_, fonts);
    glyphs.BeginFrame();
    ASSERT_NE(glyphs.Emoji(kDog), nullptr);
    ASSERT_NE(glyphs.Emoji(kBone), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "not while the frame draws";
    // One waiting picture is written as a frame begins, in the order they were drawn: the dog now,
    // the bone still to come.
    glyphs.BeginFrame();
    EXPECT_TRUE(std::filesystem::exists(names.PathOf(kDog))) << "one in the next frame";
    EXPECT_FALSE(std::filesystem::exists(names.PathOf(kBone)));
  }
  EXPECT_TRUE(std::filesystem::exists(names.PathOf(kBone))) << "the rest when the cache goes";
}

// Where every kept file is read at each start, only the first frame's pictures stay: an emoji
// first drawn later is not kept, and one kept before that the first frame did not draw goes.
TEST_F(EmojiRasterCacheTest, KeptForTheFirstFrameOnlyTheOthersGo) {
  MakeRenderer(540, 960);
  GlyphFonts fonts;
  fonts.emojiCache = folder;
  const EmojiRasterCache names(folder, fonts.emoji, GlyphCache::kEmojiStrikePx);
  {
    // With the first-frame limit still off, this cache keeps the bone as it is destroyed, which
    // gives the next one an old file to remove.
    GlyphCache before(renderer_, fonts);
    before.BeginFrame();
    ASSERT_NE(before.Emoji(kBone), nullptr);
  }
  ASSERT_TRUE(std::filesystem::exists(names.PathOf(kBone)));
  const std::string other = folder + "/settings.json";
  { std::ofstream(other) << "{}"; }

  fonts.emojiCacheFirstFrameOnly = true;
  GlyphCache glyphs(renderer_, fonts);
  glyphs.BeginFrame();
  ASSERT_NE(glyphs.Emoji(kDog), nullptr);
  glyphs.BeginFrame();
  ASSERT_NE(glyphs.Emoji(kCat), nullptr);
  // Further frames give the cache time to write and to remove. It is still alive at the checks
  // below, so they see the work of BeginFrame and not of its destruction.
  for (int i = 0; i < 3; ++i) glyphs.BeginFrame();
  EXPECT_TRUE(std::filesystem::exists(names.PathOf(kDog)));
  EXPECT_FALSE(std::filesystem::exists(names.PathOf(kCat))) << "drawn after the first frame";
  EXPECT_FALSE(std::filesystem::exists(names.PathOf(kBone))) << "not drawn by the first frame";
  EXPECT_TRUE(std::filesystem::exists(other)) << "only emoji pictures go";
}

TEST_F(EmojiRasterCacheTest, WithoutAFolderNothingIsWritten) {
  GlyphCache glyphs(MakeRenderer(540, 960));
  glyphs.BeginFrame();
  ASSERT_NE(glyphs.Emoji(kDog), nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace engine::testing
