/*
 * Checks that FindGlyphFonts returns the default paths when those fonts exist, and otherwise looks
 * for installed ones. Both tests need real fonts on the machine, the first of them at the default
 * paths.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/sdl/FontFinder.h"
#include "platform/store/Files.h"

namespace engine {
namespace {

TEST(FontFinder, TheFixedDebianPathsComeFirst) {
  Log::Clear();
  const GlyphFonts found = FindGlyphFonts();
  EXPECT_EQ(found.regular, GlyphFonts{}.regular);
  EXPECT_EQ(found.emoji, GlyphFonts{}.emoji);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// Fonts installed elsewhere (another distribution's layout) are found by their family.
TEST(FontFinder, MissingFixedPathsAreAskedOfFontconfigByFamily) {
  Log::SetEcho(false);
  Log::Clear();
  const GlyphFonts found = FindGlyphFonts({.regular = "/nowhere/DejaVuSans.ttf",
                                           .bold = "/nowhere/DejaVuSans-Bold.ttf",
                                           .emoji = "/nowhere/NotoColorEmoji.ttf",
                                           .pictureCache = ""});
  EXPECT_TRUE(Files::Exists(found.regular)) << found.regular;
  EXPECT_TRUE(Files::Exists(found.bold)) << found.bold;
  // Bold has to resolve to a face of its own: falling back to the regular file would pass the
  // existence checks above.
  EXPECT_NE(found.bold, found.regular);
  EXPECT_TRUE(Files::Exists(found.emoji)) << found.emoji;
  EXPECT_EQ(Log::ErrorCount(), 0);
  Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
