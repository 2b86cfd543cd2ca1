/*
 * Trims a picture by finding the bounding box of its pixels with non-zero alpha, working out what
 * each side may lose without shifting the anchor, and copying the rest into a smaller surface. The
 * input is freed only after that copy, and each earlier exit returns it unchanged, so callers must
 * go on with the returned pointer.
 */
#include "platform/sdl/BlankBorder.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

struct InkBox {
  int left, right, top, bottom;  // inclusive; right < left when there is no ink
};

InkBox FindInk(const SDL_Surface* s) {
  // Starts inverted, so the first ink pixel sets all four edges and a blank picture keeps right at
  // -1.
  InkBox box{s->w, -1, s->h, -1};
  const Uint32 alphaMask = s->format->Amask;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] & alphaMask) == 0) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

}  // namespace

SDL_Surface* CropBlankBorder(SDL_Surface* picture, TextAlignment anchor, bool cropWidth) {
  if (!picture || picture->format->BytesPerPixel != 4 || picture->format->Amask == 0)
    return picture;
  const InkBox ink = FindInk(picture);
  if (ink.right < ink.left) return picture;

  // The smaller margin comes off both ends to hold the centre: height 20 with ink in rows 3 to 14
  // has 3 blank above and 5 below, so 3 go from each and 14 rows stay.
  const int rows = std::min(ink.top, picture->h - 1 - ink.bottom);
  int left = 0;
  int right = 0;
  if (cropWidth) {
    const int blankLeft = ink.left;
    const int blankRight = picture->w - 1 - ink.right;
    if (anchor == TextAlignment::Center) left = right = std::min(blankLeft, blankRight);
    if (anchor == TextAlignment::Left) right = blankRight;
    if (anchor == TextAlignment::Right) left = blankLeft;
  }
  if (rows == 0 && left == 0 && right == 0) return picture;

  SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(
      0, picture->w - left - right, picture->h - 2 * rows, 32, picture->format->format);
  if (!cropped) return picture;
  for (int y = 0; y < cropped->h; ++y) {
    const auto* from =
        static_cast<const Uint8*>(picture->pixels) + (y + rows) * picture->pitch + left * 4;
    // Copied row by row because the two surfaces have different pitches.
    SDL_memcpy(static_cast<Uint8*>(cropped->pixels) + y * cropped->pitch, from,
               static_cast<size_t>(cropped->w) * 4);
  }
  SDL_FreeSurface(picture);
  return cropped;
}

}  // namespace engine
