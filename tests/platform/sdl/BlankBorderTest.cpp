#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/BlankBorder.h"

namespace engine {
namespace {

// A 20 x 10 picture, blank but for an opaque block at columns 3..8, rows 2..5.
SDL_Surface* PictureWithInk() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0x00000000);
  const SDL_Rect ink{3, 2, 6, 4};
  SDL_FillRect(s, &ink, 0xFF102030);
  return s;
}

Uint32 PixelAt(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

TEST(BlankBorderTest, CropsKeepTheAnchorAndTheVerticalCentre) {
  struct Case {
    TextAlignment anchor;
    bool cropWidth;
    int width;
    int firstInkColumn;
  };
  // Rows: 2 blank above, 4 below, so 2 come off each side (the centre stays put).
  const Case cases[] = {
      {TextAlignment::Left, true, 9, 3},     // the right blank goes, the left edge stays
      {TextAlignment::Right, true, 17, 0},   // the left blank goes, the right edge stays
      {TextAlignment::Center, true, 14, 0},  // three off each side: as many as the thinner side
      {TextAlignment::Center, false, 20, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor) * 2 + c.cropWidth);
    SDL_Surface* cropped = CropBlankBorder(PictureWithInk(), c.anchor, c.cropWidth);
    ASSERT_NE(cropped, nullptr);
    EXPECT_EQ(cropped->w, c.width);
    EXPECT_EQ(cropped->h, 6);
    EXPECT_EQ(PixelAt(cropped, c.firstInkColumn, 0), 0xFF102030u);
    if (c.firstInkColumn > 0) {
      EXPECT_EQ(PixelAt(cropped, c.firstInkColumn - 1, 0), 0u);
    }
    EXPECT_EQ(PixelAt(cropped, c.firstInkColumn + 5, 3), 0xFF102030u);
    SDL_FreeSurface(cropped);
  }
}

TEST(BlankBorderTest, BlankOrBorderlessPicturesComeBackUntouched) {
  SDL_Surface* blank = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(blank, nullptr, 0x00FFFFFF);
  EXPECT_EQ(CropBlankBorder(blank, TextAlignment::Center, true), blank);
  SDL_FillRect(blank, nullptr, 0x80FFFFFF);
  EXPECT_EQ(CropBlankBorder(blank, TextAlignment::Left, true), blank);
  SDL_FreeSurface(blank);
  EXPECT_EQ(CropBlankBorder(nullptr, TextAlignment::Left, true), nullptr);
}

}  // namespace
}  // namespace engine
