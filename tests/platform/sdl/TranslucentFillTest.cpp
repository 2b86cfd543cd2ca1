#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/sdl/TranslucentFill.h"

namespace engine::testing {
namespace {

// A 540 x 960 picture showing the 1080 x 1920 canvas, as the desktop window does, over a
// gradient so that every channel value meets the blend.
struct Picture {
  explicit Picture(Uint32 format) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, format);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_RenderSetLogicalSize(renderer, 1080, 1920);
    for (int y = 0; y < surface->h; ++y) {
      auto* row =
          reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        row[x] = SDL_MapRGB(surface->format, x & 255, y & 255, (x + y) & 255);
      }
    }
  }
  ~Picture() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Color At(int x, int y) const {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    SDL_Color c{};
    SDL_GetRGB(row[x], surface->format, &c.r, &c.g, &c.b);
    return c;
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

// Laid down as tiles, a translucent rectangle covers exactly the pixels SDL's own blended fill
// covers, within two units of its colour, where it is cut by a clip rectangle too (a partial
// redraw), wherever it falls on the output pixels and however many tiles it takes.
TEST(TranslucentFillTest, CoversWhatSdlsBlendedFillCoversInItsColour) {
  struct Case {
    const char* what;
    SDL_FRect rect;
    Rgba8 color;
    bool clipped;
  };
  const Case cases[] = {
      {"the whole canvas, a dark shade", {0.0f, 0.0f, 1080.0f, 1920.0f}, {0, 0, 0, 140}, false},
      {"between output pixels", {101.3f, 57.9f, 333.7f, 41.2f}, {230, 120, 40, 90}, false},
      {"a sliver under a pixel", {400.6f, 300.2f, 0.7f, 0.4f}, {20, 200, 90, 200}, false},
      {"past the canvas's edges", {-60.5f, 1700.0f, 1200.0f, 400.0f}, {255, 255, 255, 30}, false},
      {"cut by a clip", {0.0f, 0.0f, 1080.0f, 1920.0f}, {0, 0, 0, 140}, true},
  };
  for (const Uint32 format : {Uint32{SDL_PIXELFORMAT_RGB888}, Uint32{SDL_PIXELFORMAT_RGBA32}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " in " + SDL_GetPixelFormatName(format));
      Picture tiled(format), filled(format);
      const SDL_Rect clip{210, 333, 251, 517};
      if (c.clipped) {
        SDL_RenderSetClipRect(tiled.renderer, &clip);
        SDL_RenderSetClipRect(filled.renderer, &clip);
      }
      TranslucentFill fill(tiled.renderer, format);
      ASSERT_TRUE(fill.Draw(c.rect, c.color));
      SDL_RenderFlush(tiled.renderer);
      SDL_SetRenderDrawBlendMode(filled.renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(filled.renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(filled.renderer, &c.rect);
      SDL_RenderFlush(filled.renderer);

      Picture untouched(format);
      int covered = 0, worst = 0;
      for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
          const SDL_Color a = tiled.At(x, y), b = filled.At(x, y), o = untouched.At(x, y);
          covered += b.r != o.r || b.g != o.g || b.b != o.b;
          // A pixel only one of them covers differs by much more: the background is a gradient.
          worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
      }
      EXPECT_GT(covered, 0) << "the rectangle shows";
      EXPECT_LE(worst, 2) << "the largest difference from SDL's fill, in a channel";
    }
  }
}

}  // namespace
}  // namespace engine::testing
