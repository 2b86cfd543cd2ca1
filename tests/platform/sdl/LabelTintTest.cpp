/*
 * Compares tinted labels with reference pictures and counts how often LabelTint paints. The
 * drawing tests build a one-label world, draw it through a WorldRenderer over a GlyphCache,
 * present it and read the surface. The last test calls LabelTint directly with glyphs from the
 * cache, whose serial tells one label from another. Glyph caches and drawers hold on to the
 * renderer, so they must be gone before it is destroyed.
 */
#include <cstdlib>
#include <vector>

#include "DrawFixture.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/LabelTint.h"
#include "platform/sdl/WorldRenderer.h"

namespace engine::testing {
namespace {

class LabelTintTest : public DrawFixture {
 protected:
  // Copies the whole surface, row padding included, since the next draw overwrites it.
  std::vector<Uint8> Pixels() const {
    const auto* p = static_cast<const Uint8*>(picture_->pixels);
    return {p, p + picture_->pitch * picture_->h};
  }
};

void BuildTitle(World& w) {
  AddCamera(w, Color::kBlack);
  AddLabel(w, "title", AddCanvas(w), {40, 200, 1000, 180}, "My Little Pet", 130.0f).bold = true;
}

// On black, the white label's red channel is its ink's coverage: the tinted label must put
// down the tint at that coverage.
TEST_F(LabelTintTest, AnOpaqueTintLaysTheInkDownInThatColour) {
  World world({{"Title", BuildTitle}});
  world.StartGame();
  GlyphCache glyphs(MakeRenderer(540, 960));
  WorldRenderer drawer(renderer_, glyphs);
  Text* title = world.Find("title")->GetComponent<Text>();
  // White needs no tint, so this first draw gives the plain ink to measure the tinted one against.
  title->color = Color::kWhite;
  drawer.Draw(world);
  // SDL may hold drawing commands back until the frame is presented, so the pixels are read only
  // afterwards.
  SDL_RenderPresent(renderer_);
  const std::vector<Uint8> white = Pixels();

  const Rgba8 tint{230, 120, 40, 255};
  title->color = {230 / 255.0f, 120 / 255.0f, 40 / 255.0f, 1.0f};
  drawer.Draw(world);
  SDL_RenderPresent(renderer_);
  int ink = 0, worst = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      const Uint8* w = white.data() + y * picture_->pitch + x * 4;
      const SDL_Color got = PixelAt(x, y);
      ink += w[0] > 0;
      // At a white value of 128, the tint (230, 120, 40) should leave (115, 60, 20). The two units
      // allowed below cover differences in rounding.
      const int want[3] = {tint.r * w[0] / 255, tint.g * w[0] / 255, tint.b * w[0] / 255};
      const int have[3] = {got.r, got.g, got.b};
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(want[c] - have[c]));
    }
  }
  // Without this, a title that drew nothing would pass, as black matches black everywhere.
  EXPECT_GT(ink, 2000) << "the title was drawn";
  EXPECT_LE(worst, 2) << "the largest difference from the tint at the ink's coverage";
}

// A fading label keeps its coverage and is only painted again: its frames still come out as a
// whole redraw in a fresh renderer makes them.
TEST_F(LabelTintTest, AFadingLabelDrawsAsAFreshDrawOfItsLastColour) {
  World world({{"Title", BuildTitle}});
  world.StartGame();
  Text* title = world.Find("title")->GetComponent<Text>();
  const Color last{0.2f, 0.7f, 0.9f, 1.0f};
  std::vector<Uint8> fresh;
  {
    title->color = last;
    GlyphCache glyphs(MakeRenderer(540, 960));
    WorldRenderer drawer(renderer_, glyphs);
    drawer.Draw(world);
    SDL_RenderPresent(renderer_);
    fresh = Pixels();
  }
  // MakeRenderer below overwrites both pointers, so the first pair is freed here, the renderer
  // before its surface. The cache and drawer that used them ended with the block above.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(picture_);

  GlyphCache glyphs(MakeRenderer(540, 960));
  WorldRenderer drawer(renderer_, glyphs);
  // The last colour is the one drawn fresh above, so anything left over from the two before it
  // would show as a difference.
  for (const Color c : {Color{0.9f, 0.1f, 0.1f, 1.0f}, Color{0.1f, 0.9f, 0.1f, 1.0f}, last}) {
    title->color = c;
    drawer.Collect(world);
    drawer.Render();
  }
  SDL_RenderPresent(renderer_);
  // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of two buffers of some
  // two million bytes each.
  EXPECT_TRUE(Pixels() == fresh);
}

TEST_F(LabelTintTest, KeepsTheCoverageOnlyOfLabelsWhoseTintChanges) {
  GlyphCache glyphs(MakeRenderer(540, 960));
  LabelTint tint(renderer_);
  const GlyphCache::Glyph* a = glyphs.Label("Adopt a dog", 40.0f, false, TextAlignment::Center, 0);
  const GlyphCache::Glyph* b = glyphs.Label("Adopt a cat", 40.0f, false, TextAlignment::Center, 0);
  ASSERT_TRUE(a && b);
  const Rgba8 ink{40, 30, 20, 255}, red{200, 20, 20, 255};
  for (int draw = 0; draw < 3; ++draw) {
    EXPECT_NE(tint.Tint(a->texture, a->serial, a->width, a->height, ink), nullptr);
  }
  EXPECT_EQ(tint.paints(), 1) << "drawn again as it is, it is handed back as it was painted";
  EXPECT_FALSE(tint.keepsCoverage(a->serial)) << "a steady tint keeps nothing";
  tint.Tint(b->texture, b->serial, b->width, b->height, ink);
  // A second colour for the same serial is what makes the coverage worth keeping.
  tint.Tint(b->texture, b->serial, b->width, b->height, red);
  EXPECT_TRUE(tint.keepsCoverage(b->serial));
  EXPECT_FALSE(tint.keepsCoverage(a->serial));
  tint.Tint(a->texture, a->serial, a->width, a->height, ink);
  // One paint for the three equal draws of `a`, two for the colours of `b`, and one more for `a`
  // on its return make four.
  EXPECT_EQ(tint.paints(), 4) << "painted again once another label took its place";
  EXPECT_FALSE(LabelTint::Takes({40, 30, 20, 200})) << "a see-through tint is modulated";
  EXPECT_FALSE(LabelTint::Takes(Rgba8{})) << "white needs no tint";
}

}  // namespace
}  // namespace engine::testing
