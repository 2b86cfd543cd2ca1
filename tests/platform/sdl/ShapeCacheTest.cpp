#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/ShapeCache.h"
#include "platform/sdl/ShapeMesh.h"

namespace engine {
namespace {

// A software renderer on a picture of its own, the canvas laid on it as the window's is.
struct Target {
  Target(int width, int height)
      : picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(picture)) {
    SDL_RenderSetLogicalSize(renderer, 1080, 1920);
    SDL_SetRenderDrawColor(renderer, 158, 216, 240, 255);
    SDL_RenderClear(renderer);
  }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
  }
  float scale() const {
    float s = 1.0f;
    SDL_RenderGetScale(renderer, &s, nullptr);
    return s;
  }
  uint32_t At(int x, int y) const {
    return static_cast<const uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x];
  }

  SDL_Surface* picture;
  SDL_Renderer* renderer;
};

DrawItem Shape(SpriteShape shape, Rect rect, float angle, Rgba8 color) {
  DrawItem item;
  item.kind = DrawKind::Shape;
  item.shape = shape;
  item.rect = rect;
  item.angle = angle;
  item.color = color;
  return item;
}

// The largest difference of any channel of any pixel.
int LargestDifference(const Target& a, const Target& b) {
  int largest = 0;
  for (int y = 0; y < a.picture->h; ++y) {
    for (int x = 0; x < a.picture->w; ++x) {
      const uint32_t p = a.At(x, y), q = b.At(x, y);
      for (int shift = 0; shift < 24; shift += 8) {
        largest = std::max(largest, std::abs(static_cast<int>((p >> shift) & 255) -
                                             static_cast<int>((q >> shift) & 255)));
      }
    }
  }
  return largest;
}

// A shape copied from its texture lays down the pixels its triangles do when filled straight
// onto the window, wherever it falls within an output pixel, turned or not, past the canvas's
// edges and beside black bars.
TEST(ShapeCacheTest, ACopiedShapeMatchesTheShapeFilledDirectly) {
  const std::vector<DrawItem> items = {
      Shape(SpriteShape::RoundedRect, {60.0f, 130.0f, 960.0f, 200.0f}, 0.0f, {255, 247, 230, 240}),
      Shape(SpriteShape::RoundedRect, {543.3f, 863.7f, 94.0f, 94.0f}, 0.0f, {120, 80, 200, 255}),
      Shape(SpriteShape::RoundedRect, {643.6f, 863.2f, 94.0f, 94.0f}, 0.0f, {20, 180, 90, 128}),
      Shape(SpriteShape::Circle, {200.25f, 1400.75f, 301.0f, 180.5f}, 0.0f, {250, 40, 40, 255}),
      Shape(SpriteShape::Circle, {-80.4f, -60.6f, 240.0f, 240.0f}, 0.0f, {40, 40, 250, 200}),
      Shape(SpriteShape::Rect, {700.1f, 300.9f, 200.0f, 40.0f}, 33.0f, {0, 0, 0, 255}),
      Shape(SpriteShape::RoundedRect, {900.5f, 1800.5f, 300.0f, 200.0f}, -12.5f, {90, 90, 0, 180}),
      // A hill wider than the view, its texture cut to the view's part.
      Shape(SpriteShape::Circle, {-631.2f, 1094.4f, 2112.0f, 1651.2f}, 0.0f, {133, 204, 107, 255}),
  };
  for (const auto& [width, height] :
       {std::pair{540, 960}, std::pair{611, 1000}, std::pair{433, 777}, std::pair{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Target direct(width, height), copied(width, height);
    ShapeMesh mesh;
    ShapeCache cache(copied.renderer, size_t{64} << 20);
    for (const DrawItem& item : items) {
      mesh.Build(item, direct.scale(), {item.color.r, item.color.g, item.color.b, item.color.a});
      SDL_SetRenderDrawBlendMode(direct.renderer, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(direct.renderer, nullptr, mesh.vertices.data(),
                         static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                         static_cast<int>(mesh.indices.size()));
      // Until its texture is made, in the third frame drawing it, the caller draws the shape.
      for (int frame = 1; frame < ShapeCache::kDrawsBeforeTexture; ++frame) {
        cache.BeginFrame();
        EXPECT_FALSE(cache.Draw(item, copied.scale()));
        EXPECT_FALSE(cache.Draw(item, copied.scale())) << "drawn twice, still one frame";
      }
      cache.BeginFrame();
      ASSERT_TRUE(cache.Draw(item, copied.scale()));
    }
    SDL_RenderPresent(direct.renderer);
    SDL_RenderPresent(copied.renderer);
    EXPECT_EQ(LargestDifference(direct, copied), 0);
    EXPECT_EQ(cache.texturesCreated(), static_cast<int>(items.size()));
  }
}

// A shape drawn only in whole redraws gets no texture; equal shapes at equal places within a
// pixel share one; a shape too large for the budget is left to the caller, the budget holds,
// and idle textures are freed.
TEST(ShapeCacheTest, EqualTilesShareATextureLargeShapesAreLeftOutIdleOnesFreed) {
  Target target(540, 960);
  ShapeCache cache(target.renderer, size_t{1} << 20);
  const DrawItem panel =
      Shape(SpriteShape::RoundedRect, {60.0f, 130.0f, 960.0f, 200.0f}, 0.0f, {1, 2, 3, 255});
  for (int frame = 0; frame < 2 * ShapeCache::kDrawsBeforeTexture; ++frame) {
    cache.BeginFrame();
    EXPECT_FALSE(cache.Draw(panel, target.scale(), true)) << "whole redraws do not count";
  }
  EXPECT_EQ(cache.texturesCreated(), 0);

  // The board drawn in three frames: copied from one texture in the third.
  int copied = 0;
  for (int frame = 0; frame < ShapeCache::kDrawsBeforeTexture; ++frame) {
    cache.BeginFrame();
    copied = 0;
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        copied += cache.Draw(Shape(SpriteShape::RoundedRect,
                                   {143.0f + 100.0f * column, 563.0f + 100.0f * row, 94.0f, 94.0f},
                                   0.0f, {255, 247, 230, 255}),
                             target.scale());
      }
    }
  }
  EXPECT_EQ(copied, 64);
  EXPECT_EQ(cache.texturesCreated(), 1);
  for (int draw = 0; draw < ShapeCache::kDrawsBeforeTexture; ++draw) {
    cache.BeginFrame();
    EXPECT_FALSE(cache.Draw(
        Shape(SpriteShape::Circle, {0.0f, 1000.0f, 1000.0f, 1000.0f}, 0.0f, {1, 2, 3, 255}),
        target.scale()));
  }
  for (int size = 100; size < 400; size += 4) {
    for (int draw = 0; draw < ShapeCache::kDrawsBeforeTexture; ++draw) {
      cache.BeginFrame();
      cache.Draw(Shape(SpriteShape::Circle, {10.0f, 10.0f, static_cast<float>(size), 300.0f}, 0.0f,
                       {1, 2, 3, 255}),
                 target.scale());
    }
  }
  EXPECT_LE(cache.bytesUsed(), size_t{1} << 20);
  EXPECT_GT(cache.bytesUsed(), 0u);

  // Frames that draw none of them free them all.
  for (uint64_t frame = 0; frame <= ShapeCache::kIdleFramesKept; ++frame) cache.BeginFrame();
  EXPECT_EQ(cache.bytesUsed(), 0u);
}

// A panel that a hopping toy reaches once a hop is drawn in one frame of every 36: it keeps its
// texture between hops instead of being filled afresh at each.
TEST(ShapeCacheTest, AShapeDrawnOnceAHopKeepsItsTexture) {
  Target target(540, 960);
  ShapeCache cache(target.renderer);
  const DrawItem strip =
      Shape(SpriteShape::RoundedRect, {40.0f, 1760.0f, 830.0f, 110.0f}, 0.0f, {255, 247, 230, 240});
  constexpr int kFramesPerHop = 36;
  int copied = 0;
  for (int hop = 0; hop < 10; ++hop) {
    for (int frame = 0; frame < kFramesPerHop; ++frame) cache.BeginFrame();
    copied += cache.Draw(strip, target.scale());
  }
  EXPECT_EQ(copied, 10 - ShapeCache::kDrawsBeforeTexture + 1);
  EXPECT_EQ(cache.texturesCreated(), 1);
}

}  // namespace
}  // namespace engine
