#include "DrawFixture.h"
#include "platform/sdl/GlyphCache.h"

namespace engine::testing {
namespace {

// How the glyph cache keeps an emoji: a copy at its drawn size, and the face's large picture
// only while something draws the emoji scaled.
class EmojiPicturesTest : public DrawFixture {};

TEST_F(EmojiPicturesTest, AnEmojiComingIntoViewIsCopiedAtItsSizeWithoutItsStrike) {
  GlyphCache glyphs(MakeRenderer(540, 960));
  glyphs.BeginFrame();
  const float aspect = glyphs.EmojiAspect(kDog);
  EXPECT_GT(aspect, 0.5f);
  EXPECT_LT(aspect, 2.0f);
  const GlyphCache::Glyph* sized = glyphs.SizedEmoji(kDog, 60, 56, false);
  ASSERT_NE(sized, nullptr) << "the first frame already copies it 1:1";
  EXPECT_EQ(sized->width, 60);
  EXPECT_EQ(sized->height, 56);
  EXPECT_FALSE(glyphs.holdsStrike(kDog));
  const int made = glyphs.texturesCreated();
  for (int frame = 0; frame < 3; ++frame) {
    glyphs.BeginFrame();
    glyphs.EmojiAspect(kDog);
    EXPECT_EQ(glyphs.SizedEmoji(kDog, 60, 56, false), sized);
  }
  EXPECT_EQ(glyphs.texturesCreated(), made);
  EXPECT_FALSE(glyphs.holdsStrike(kDog));
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// A picture that a drawer keeps from frame to frame without asking for it (an unchanged sprite)
// lasts as one asked for would, in view all along; the freed count tells when another went.
TEST_F(EmojiPicturesTest, AKeptEmojiLastsAsAnAskedOneAndTheFreedCountTellsWhenOneGoes) {
  const char* const kCat = "\xF0\x9F\x90\xB1";
  GlyphCache glyphs(MakeRenderer(540, 960));
  glyphs.BeginFrame();
  glyphs.EmojiAspect(kDog);
  const GlyphCache::Glyph* kept = glyphs.SizedEmoji(kDog, 60, 56, false);
  glyphs.EmojiAspect(kCat);
  ASSERT_NE(glyphs.SizedEmoji(kCat, 60, 56, false), nullptr);
  ASSERT_NE(kept, nullptr);
  const uint64_t freed = glyphs.picturesFreed();
  for (uint64_t frame = 0; frame <= GlyphCache::kIdleFramesKept + 1; ++frame) {
    glyphs.BeginFrame();
    glyphs.KeepSizedEmoji(*kept);
  }
  EXPECT_GT(glyphs.picturesFreed(), freed) << "the cat, left alone, went";
  const int made = glyphs.texturesCreated();
  glyphs.BeginFrame();
  glyphs.EmojiAspect(kDog);
  EXPECT_EQ(glyphs.SizedEmoji(kDog, 60, 56, false), kept);
  EXPECT_EQ(glyphs.SizedEmoji(kDog, 70, 66, false), nullptr)
      << "in view all along, so a new size waits to settle";
  EXPECT_EQ(glyphs.texturesCreated(), made);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// A size that changes every frame draws scaled from the strike rather than making a texture a
// frame; once the size holds, the copy is made and the strike let go.
TEST_F(EmojiPicturesTest, AnAnimatingSizeDrawsFromTheStrikeUntilItSettles) {
  GlyphCache glyphs(MakeRenderer(540, 960));
  const auto frame = [&glyphs](int size) {
    glyphs.BeginFrame();
    glyphs.EmojiAspect(kDog);
    const GlyphCache::Glyph* sized = glyphs.SizedEmoji(kDog, size, size, false);
    return sized ? sized : glyphs.Emoji(kDog);
  };
  frame(40);
  const int made = glyphs.texturesCreated();
  for (int size = 41; size < 46; ++size) {
    const GlyphCache::Glyph* drawn = frame(size);
    ASSERT_NE(drawn, nullptr);
    EXPECT_GT(drawn->width, size) << "drawn scaled from the strike";
  }
  EXPECT_TRUE(glyphs.holdsStrike(kDog));
  EXPECT_EQ(glyphs.texturesCreated(), made + 1) << "one strike for all the animated sizes";

  EXPECT_EQ(frame(45)->width, 45);
  EXPECT_FALSE(glyphs.holdsStrike(kDog));

  // Away for a frame and back at another size: it comes into view, copied at once.
  glyphs.BeginFrame();
  EXPECT_EQ(frame(50)->width, 50);
  EXPECT_FALSE(glyphs.holdsStrike(kDog));
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EmojiPicturesTest, AnEmojiWithoutAFaceHasNoProportionsAndIsToldOnce) {
  GlyphFonts fonts;
  fonts.emoji = "/nowhere/NoEmoji.ttf";
  GlyphCache glyphs(MakeRenderer(540, 960), fonts);
  for (int frame = 0; frame < 3; ++frame) {
    glyphs.BeginFrame();
    EXPECT_EQ(glyphs.EmojiAspect(kDog), 0.0f);
    EXPECT_EQ(glyphs.SizedEmoji(kDog, 40, 40, false), nullptr);
    EXPECT_EQ(glyphs.Emoji(kDog), nullptr);
  }
  EXPECT_EQ(Log::ErrorCount(), 1);
}

}  // namespace
}  // namespace engine::testing
