/*
 * Renders one frame off screen: a software renderer draws the world straight into a surface's
 * memory, which is then written out as a PNG.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/sdl/FontFinder.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/WorldRenderer.h"
#include "platform/store/Png.h"
#include "platform/view/CanvasSize.h"

namespace engine {

bool SaveScreenshot(World& world, const std::string& pngPath) {
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kCanvasWidth),
                                     static_cast<int>(kCanvasHeight), 32, SDL_PIXELFORMAT_RGBA32);
  if (!picture) {
    Log::Error(std::string("screenshot: cannot make the picture: ") + SDL_GetError());
    return false;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
  if (!renderer) {
    Log::Error(std::string("screenshot: cannot make a software renderer: ") + SDL_GetError());
    SDL_FreeSurface(picture);
    return false;
  }
  bool saved = false;
  {
    // Both objects are given the renderer, so this inner scope ends them before it is destroyed.
    GlyphCache glyphs(renderer, FindGlyphFonts());
    WorldRenderer drawer(renderer, glyphs);
    drawer.Draw(world);
    // SDL may hold draw calls back in a batch; presenting carries them out, so it must come before
    // the pixels are read.
    SDL_RenderPresent(renderer);
    saved =
        Png::Write(pngPath, picture->w, picture->h, static_cast<const uint8_t*>(picture->pixels),
                   static_cast<size_t>(picture->pitch));
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(picture);
  return saved;
}

}  // namespace engine
