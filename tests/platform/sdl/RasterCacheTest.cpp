#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DrawFixture.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/RasterCache.h"

namespace engine::testing {
namespace {

const char* kBone = "\xF0\x9F\xA6\xB4";
const char* kCat = "\xF0\x9F\x90\xB1";

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files.push_back(entry.path().string());
  return files;
}

class RasterCacheTest : public DrawFixture {
 protected:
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
    fonts.pictureCache = folder;
    GlyphCache glyphs(renderer_, fonts);
    glyphs.BeginFrame();
    const GlyphCache::Glyph* g = glyphs.Emoji(kDog);
    EXPECT_NE(g, nullptr);
    return {g ? g->width * 10000 + g->height : 0,
            RasterCache(folder, "emoji", fonts.emoji, GlyphCache::kEmojiStrikePx).PathOf(kDog)};
  }
  std::string folder;
};

TEST_F(RasterCacheTest, APictureIsKeptReadBackAndMadeAgainWhenDamaged) {
  MakeRenderer(540, 960);
  const auto [size, path] = Picture();
  ASSERT_TRUE(std::filesystem::exists(path)) << "the first run keeps the picture";
  const auto kept = std::filesystem::file_size(path);
  EXPECT_EQ(Picture().first, size) << "read back at the same size";

  std::filesystem::resize_file(path, kept / 2);
  EXPECT_EQ(Picture().first, size) << "a short file is drawn afresh";
  EXPECT_EQ(std::filesystem::file_size(path), kept) << "and kept whole again";
  { std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a picture"; }
  EXPECT_EQ(Picture().first, size);
  EXPECT_EQ(std::filesystem::file_size(path), kept);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// Writing is left to later frames, so a first frame never waits on it; nothing is lost when the
// cache goes first.
TEST_F(RasterCacheTest, PicturesAreWrittenInTheFramesAfterTheOneThatMadeThem) {
  MakeRenderer(540, 960);
  GlyphFonts fonts;
  fonts.pictureCache = folder;
  const RasterCache names(folder, "emoji", fonts.emoji, GlyphCache::kEmojiStrikePx);
  {
    GlyphCache glyphs(renderer_, fonts);
    glyphs.BeginFrame();
    ASSERT_NE(glyphs.Emoji(kDog), nullptr);
    ASSERT_NE(glyphs.Emoji(kBone), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "not while the frame draws";
    glyphs.BeginFrame();
    EXPECT_TRUE(std::filesystem::exists(names.PathOf(kDog))) << "one in the next frame";
    EXPECT_FALSE(std::filesystem::exists(names.PathOf(kBone)));
  }
  EXPECT_TRUE(std::filesystem::exists(names.PathOf(kBone))) << "the rest when the cache goes";
}

// Where every kept file is read at each start, only the first frame's pictures stay: an emoji
// first drawn later is not kept, and one kept before that the first frame did not draw goes,
// even of a kind the first frame drew nothing of.
TEST_F(RasterCacheTest, KeptForTheFirstFrameOnlyTheOthersGo) {
  MakeRenderer(540, 960);
  GlyphFonts fonts;
  fonts.pictureCache = folder;
  const RasterCache names(folder, "emoji", fonts.emoji, GlyphCache::kEmojiStrikePx);
  {
    GlyphCache before(renderer_, fonts);
    before.BeginFrame();
    ASSERT_NE(before.Emoji(kBone), nullptr);
  }
  ASSERT_TRUE(std::filesystem::exists(names.PathOf(kBone)));
  const std::string other = folder + "/settings.json";
  { std::ofstream(other) << "{}"; }

  fonts.pictureCacheFirstFrameOnly = true;
  {
    GlyphCache before(renderer_, fonts);
    before.BeginFrame();
    ASSERT_NE(before.Label("Play", 40.0f, false, TextAlignment::Center, 0), nullptr);
  }
  const auto keptLabels = [&] {
    return std::ranges::count_if(FilesIn(folder), [](const std::string& path) {
      return std::filesystem::path(path).filename().string().starts_with("label-");
    });
  };
  ASSERT_EQ(keptLabels(), 1);
  GlyphCache glyphs(renderer_, fonts);
  glyphs.BeginFrame();
  ASSERT_NE(glyphs.Emoji(kDog), nullptr);
  glyphs.BeginFrame();
  ASSERT_NE(glyphs.Emoji(kCat), nullptr);
  for (int i = 0; i < 3; ++i) glyphs.BeginFrame();
  EXPECT_TRUE(std::filesystem::exists(names.PathOf(kDog)));
  EXPECT_FALSE(std::filesystem::exists(names.PathOf(kCat))) << "drawn after the first frame";
  EXPECT_FALSE(std::filesystem::exists(names.PathOf(kBone))) << "not drawn by the first frame";
  EXPECT_EQ(keptLabels(), 0) << "a label, though the first frame drew none";
  EXPECT_TRUE(std::filesystem::exists(other)) << "only pictures go";
}

struct LabelAsked {
  std::string text = "Feed the cat";
  float lineHeight = 40.0f;
  bool bold = true;
  TextAlignment alignment = TextAlignment::Center;
  float wrapWidth = 300.0f;
  float pixelScale = 1.0f;
};

struct DrawnLabel {
  int width = 0;
  int height = 0;
  std::string pixels;  // as drawn 1:1 at the window's corner over black
  bool operator==(const DrawnLabel&) const = default;
};

// The label as the first frame of a fresh glyph cache over `fonts` draws it.
DrawnLabel DrawLabel(SDL_Renderer* renderer, const GlyphFonts& fonts, const LabelAsked& asked) {
  GlyphCache glyphs(renderer, fonts);
  glyphs.SetPixelScale(asked.pixelScale);
  glyphs.BeginFrame();
  const GlyphCache::Glyph* g =
      glyphs.Label(asked.text, asked.lineHeight, asked.bold, asked.alignment, asked.wrapWidth);
  if (!g) return {};
  DrawnLabel drawn{g->width, g->height, std::string(size_t{4} * g->width * g->height, '\0')};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect at{0, 0, g->width, g->height};
  SDL_RenderCopy(renderer, g->texture, nullptr, &at);
  SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGBA32, drawn.pixels.data(), 4 * g->width);
  return drawn;
}

// A kept picture of 3 x 2 white pixels in place of `path`'s: a label drawn at that size was
// read from the file, not laid out.
void SwapForASmallPicture(const std::string& path) {
  const uint32_t size[2] = {3, 2};
  std::string picture = "PGE1";
  picture.append(reinterpret_cast<const char*>(size), 8).append(3 * 2 * 4, '\xff');
  std::ofstream(path, std::ios::binary | std::ios::trunc) << picture;
}

// Labels are kept only with the first frame's pictures alone, their texts being anything; one
// read back draws the very pixels of one laid out, and a damaged file is laid out afresh.
TEST_F(RasterCacheTest, AKeptLabelDrawsWhatALaidOutOneDraws) {
  MakeRenderer(1080, 1920);
  GlyphFonts fonts;
  fonts.pictureCache = folder;
  const DrawnLabel laidOut = DrawLabel(renderer_, fonts, {});
  ASSERT_GT(laidOut.width, 3);
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "not kept with every picture";

  fonts.pictureCacheFirstFrameOnly = true;
  EXPECT_EQ(DrawLabel(renderer_, fonts, {}), laidOut);
  const std::vector<std::string> files = FilesIn(folder);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(std::filesystem::path(files[0]).filename().string().starts_with("bold-"));
  const auto kept = std::filesystem::file_size(files[0]);
  EXPECT_EQ(DrawLabel(renderer_, fonts, {}), laidOut) << "read back";

  std::filesystem::resize_file(files[0], kept / 2);
  EXPECT_EQ(DrawLabel(renderer_, fonts, {}), laidOut) << "a short file is laid out afresh";
  EXPECT_EQ(std::filesystem::file_size(files[0]), kept) << "and kept whole again";
  { std::ofstream(files[0], std::ios::binary | std::ios::trunc) << "not a picture"; }
  EXPECT_EQ(DrawLabel(renderer_, fonts, {}), laidOut);
  EXPECT_EQ(std::filesystem::file_size(files[0]), kept);

  SwapForASmallPicture(files[0]);
  const DrawnLabel swapped = DrawLabel(renderer_, fonts, {});
  EXPECT_EQ(std::pair(swapped.width, swapped.height), std::pair(3, 2)) << "drawn from its file";
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// Whatever changes a label's picture names another file: a label asked otherwise than a kept
// one is laid out, not drawn from that one's picture.
TEST_F(RasterCacheTest, ALabelAskedOtherwiseIsNotDrawnFromAnothersFile) {
  MakeRenderer(1080, 1920);
  const std::string faces = folder + "-faces";
  std::filesystem::create_directories(faces);
  const std::string face = faces + "/bold.ttf";
  GlyphFonts fonts;
  std::filesystem::copy_file(fonts.bold, face);
  const auto faceTime = std::filesystem::last_write_time(face);
  fonts.bold = face;
  fonts.pictureCache = folder;
  fonts.pictureCacheFirstFrameOnly = true;
  ASSERT_GT(DrawLabel(renderer_, fonts, {}).width, 3);
  ASSERT_EQ(FilesIn(folder).size(), 1u);
  SwapForASmallPicture(FilesIn(folder)[0]);

  const struct {
    const char* change;
    std::function<void(LabelAsked&)> ask;
  } cases[] = {
      {"another text", [](LabelAsked& a) { a.text = "Feed the dog"; }},
      {"taller lines", [](LabelAsked& a) { a.lineHeight = 44.0f; }},
      {"another wrap width", [](LabelAsked& a) { a.wrapWidth = 200.0f; }},
      {"not wrapped", [](LabelAsked& a) { a.wrapWidth = 0.0f; }},
      {"aligned left", [](LabelAsked& a) { a.alignment = TextAlignment::Left; }},
      {"the regular face", [](LabelAsked& a) { a.bold = false; }},
      {"a denser screen", [](LabelAsked& a) { a.pixelScale = 1.5f; }},
      {"the face's file changed",
       [&](LabelAsked&) {
         std::filesystem::last_write_time(face, faceTime + std::chrono::hours(1));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    LabelAsked asked;
    c.ask(asked);
    EXPECT_GT(DrawLabel(renderer_, fonts, asked).width, 3);
    std::filesystem::last_write_time(face, faceTime);
  }
  EXPECT_EQ(DrawLabel(renderer_, fonts, {}).width, 3)
      << "the kept one is still drawn from its file";
  std::filesystem::remove_all(faces);
}

TEST_F(RasterCacheTest, WithoutAFolderNothingIsWritten) {
  GlyphCache glyphs(MakeRenderer(540, 960));
  glyphs.BeginFrame();
  ASSERT_NE(glyphs.Emoji(kDog), nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace engine::testing
