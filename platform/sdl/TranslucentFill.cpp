#include "platform/sdl/TranslucentFill.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

bool TranslucentFill::Draw(const SDL_FRect& rect, Rgba8 color) {
  SDL_Texture* tile = TileOf(color);
  if (!tile) return false;
  SDL_SetTextureAlphaMod(tile, color.a);
  float scaleX = 1.0f, scaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  // SDL's fill truncates the scaled place and size, and covers at least a pixel each way.
  int left = static_cast<int>(rect.x * scaleX);
  int top = static_cast<int>(rect.y * scaleY);
  int right = left + std::max(1, static_cast<int>(rect.w * scaleX));
  int bottom = top + std::max(1, static_cast<int>(rect.h * scaleY));
  left = std::max(0, left), top = std::max(0, top);
  // Tiles only where the clip lets them show, a pixel over: a shade over the whole canvas
  // redrawn in a small changed rectangle is one or two tiles, not forty clipped away.
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    left = std::max(left, static_cast<int>(clip.x * scaleX) - 1);
    top = std::max(top, static_cast<int>(clip.y * scaleY) - 1);
    right = std::min(right, static_cast<int>((clip.x + clip.w) * scaleX) + 2);
    bottom = std::min(bottom, static_cast<int>((clip.y + clip.h) * scaleY) + 2);
  }
  for (int y = top; y < bottom; y += kTilePx) {
    const int height = std::min(kTilePx, bottom - y);
    for (int x = left; x < right; x += kTilePx) {
      const int width = std::min(kTilePx, right - x);
      // A quarter and a half pixel over, so that SDL's truncation lands on the tile's pixels and
      // the copy is a plain blit, not a scaled one.
      const SDL_Rect source{0, 0, width, height};
      const SDL_FRect place{(x + 0.25f) / scaleX, (y + 0.25f) / scaleY, (width + 0.5f) / scaleX,
                            (height + 0.5f) / scaleY};
      SDL_RenderCopyF(renderer_, tile, &source, &place);
    }
  }
  return true;
}

SDL_Texture* TranslucentFill::TileOf(Rgba8 color) {
  const uint32_t rgb = uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
  ++uses_;
  for (Tile& tile : tiles_) {
    if (tile.rgb != rgb) continue;
    tile.lastUse = uses_;
    return tile.texture;
  }
  // Opaque, in the target's own format when it has four bytes a pixel: SDL's fast constant-alpha
  // blit wants the same channels on both sides and no alpha in the source.
  const uint32_t format = SDL_BYTESPERPIXEL(format_) == 4 && !SDL_ISPIXELFORMAT_ALPHA(format_)
                              ? format_
                              : uint32_t{SDL_PIXELFORMAT_RGB888};
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, kTilePx, kTilePx);
  if (!texture) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  SDL_PixelFormat* layout = SDL_AllocFormat(format);
  if (!layout || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    if (layout) SDL_FreeFormat(layout);
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  const Uint32 value = SDL_MapRGB(layout, color.r, color.g, color.b);
  SDL_FreeFormat(layout);
  for (int y = 0; y < kTilePx; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    std::fill(row, row + kTilePx, value);
  }
  SDL_UnlockTexture(texture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (tiles_.size() >= kKeptColours) {
    auto oldest = std::min_element(tiles_.begin(), tiles_.end(), [](const Tile& a, const Tile& b) {
      return a.lastUse < b.lastUse;
    });
    SDL_DestroyTexture(oldest->texture);
    tiles_.erase(oldest);
  }
  tiles_.push_back({rgb, texture, uses_});
  return texture;
}

void TranslucentFill::Clear() {
  for (Tile& tile : tiles_) SDL_DestroyTexture(tile.texture);
  tiles_.clear();
}

}  // namespace engine
