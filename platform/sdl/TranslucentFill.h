#pragma once

#include <cstdint>
#include <vector>

#include "platform/view/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace engine {

// Translucent plain rectangles for the software renderer: a shade over the board under an end
// panel, a dimmed backdrop behind a menu. SDL fills a blended rectangle a pixel at a time,
// dividing each channel; its blit of an opaque picture at a constant alpha does the same blend
// in half the time. So the rectangle is laid down as tiles of an opaque texture in its colour,
// copied with its alpha as the texture's alpha modulation, on exactly the output pixels SDL's
// own fill would cover. The blit rounds by a unit or two differently from the fill, the same
// way for every such rectangle, in a whole redraw as in a partial one.
//
// One tile a colour (a fading shade changes only its alpha), the few last used kept. Tied to one
// renderer, which outlives it; main thread only.
class TranslucentFill {
 public:
  // Output pixels on a side of a tile.
  static constexpr int kTilePx = 128;
  // Colours whose tile is kept.
  static constexpr size_t kKeptColours = 4;

  TranslucentFill(SDL_Renderer* renderer, uint32_t pixelFormat)
      : renderer_(renderer), format_(pixelFormat) {}
  ~TranslucentFill() { Clear(); }
  TranslucentFill(const TranslucentFill&) = delete;
  TranslucentFill& operator=(const TranslucentFill&) = delete;

  // Draws `rect` (canvas pixels, through the renderer's scale) in `color`, blended; false,
  // drawing nothing, when SDL cannot make the tile (the caller fills it the usual way).
  bool Draw(const SDL_FRect& rect, Rgba8 color);
  // Frees the tiles (a lost renderer); made again when next needed.
  void Clear();

 private:
  struct Tile {
    uint32_t rgb = 0;
    SDL_Texture* texture = nullptr;
    uint64_t lastUse = 0;
  };
  SDL_Texture* TileOf(Rgba8 color);

  SDL_Renderer* renderer_;
  uint32_t format_;
  std::vector<Tile> tiles_;
  uint64_t uses_ = 0;
};

}  // namespace engine
