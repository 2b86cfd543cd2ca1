#include <gtest/gtest.h>

#include <string>

#include "platform/core/Utf8.h"
#include "platform/sdl/GlyphCache.h"
#include "tests/platform/sdl/DrawFixture.h"

namespace engine {
namespace {

using LongLabelTest = testing::DrawFixture;

// A label laid out whole would take seconds at a hundred thousand letters and hang the window
// at twice that: past the limit the rest is left out, so it draws as its first part does.
TEST_F(LongLabelTest, ALabelOfAnyLengthDrawsAsItsFirstPart) {
  GlyphCache glyphs(MakeRenderer(540, 960));
  for (const char* word : {"x", "Mimi é "}) {
    SCOPED_TRACE(word);
    std::string huge;
    while (huge.size() < 20000) huge += word;
    const std::string head(Utf8Prefix(huge, GlyphCache::kMaxLabelCharacters));
    const GlyphCache::Glyph* first = glyphs.Label(head, 40.0f, false, TextAlignment::Left, 1000.0f);
    ASSERT_TRUE(first);
    const int width = first->width;
    const int height = first->height;
    const GlyphCache::Glyph* all = glyphs.Label(huge, 40.0f, false, TextAlignment::Left, 1000.0f);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->width, width);
    EXPECT_EQ(all->height, height);
  }
}

}  // namespace
}  // namespace engine
