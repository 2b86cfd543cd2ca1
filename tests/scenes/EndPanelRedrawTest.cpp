// The end panels left alone, drawn pass after pass in software as the desktop draws them (only
// what changed: the pet and its toy hopping under the shade, match-three's hint bobbing under
// the panel beside a tinted label), come out as a whole redraw of their last frame makes them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/WorldRenderer.h"
#include "tests/support/RealScenesTest.h"

namespace {

constexpr float kPassSeconds = 1.0f / 30.0f;

// A software target in a window's format, 540 x 960, the canvas laid on it.
struct Target {
  Target()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {
    SDL_RenderSetLogicalSize(renderer, 1080, 1920);
  }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  std::vector<Uint8> Pixels() const {
    const auto* p = static_cast<const Uint8*>(surface->pixels);
    return {p, p + surface->pitch * surface->h};
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

class EndPanelRedrawTest : public RealScenesTest,
                           public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(EndPanelRedrawTest, PassesDrawnPartlyComeOutAsAWholeRedraw) {
  const auto [scene, gameSeconds] = GetParam();
  engine::LoadScene(scene);
  for (float t = 0.0f; t < static_cast<float>(gameSeconds); t += kPassSeconds) {
    app->Frame(kPassSeconds);
  }
  Target partly;
  std::vector<Uint8> drawn;
  {
    engine::GlyphCache glyphs(partly.renderer);
    engine::WorldRenderer drawer(partly.renderer, glyphs);
    drawer.Draw(app->world());
    int partial = 0;
    for (int pass = 0; pass < 90; ++pass) {
      app->Frame(kPassSeconds);
      drawer.Collect(app->world());
      if (!drawer.changed()) continue;
      drawer.Render();
      partial += !drawer.presentRects().empty();
    }
    EXPECT_GT(partial, 60) << "the passes drew only what changed";
    SDL_RenderPresent(partly.renderer);
    drawn = partly.Pixels();
  }
  Target whole;
  {
    engine::GlyphCache glyphs(whole.renderer);
    engine::WorldRenderer drawer(whole.renderer, glyphs);
    drawer.Draw(app->world());
    drawer.Draw(app->world());
    SDL_RenderPresent(whole.renderer);
  }
  const std::vector<Uint8> expected = whole.Pixels();
  int differing = 0;
  for (int y = 0; y < 960; ++y) {
    differing += SDL_memcmp(drawn.data() + y * partly.surface->pitch,
                            expected.data() + y * whole.surface->pitch, 540 * 4) != 0;
  }
  EXPECT_EQ(differing, 0) << "rows that differ";
}

INSTANTIATE_TEST_SUITE_P(EndPanels, EndPanelRedrawTest,
                         ::testing::Values(std::make_pair("Match3", 62),
                                           std::make_pair("Memory", 92)));

}  // namespace
