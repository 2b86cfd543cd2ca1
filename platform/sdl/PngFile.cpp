/*
 * Wraps the caller's pixels in an SDL surface and has SDL_image encode them, logging whichever
 * step fails.
 */
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"

namespace engine {

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba) {
  // The surface borrows `rgba` without copying it, so SDL_FreeSurface below leaves the caller's
  // pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("png: cannot hold the picture for " + path + ": " + SDL_GetError());
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Log::Error("png: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
