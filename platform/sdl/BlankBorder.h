#pragma once

#include "platform/view/Text.h"

struct SDL_Surface;

namespace engine {

// Crops the fully transparent border off a 32-bit picture with alpha, keeping what is left
// exactly where it was drawn relative to its anchor: the vertical centre always, and across
// the left edge, the centre or the right edge as `anchor` says. A centred crop takes the same
// number of pixels off both sides, so a picture placed by its centre lands on the same pixels.
// The software renderer reads every pixel it copies, blank or not, so a label padded to its
// wrap width costs several times its ink.
//
// Returns a new surface and frees `picture`, or returns `picture` itself when there is nothing
// to take off (or it is all blank, which is left for the caller to draw as nothing).
SDL_Surface* CropBlankBorder(SDL_Surface* picture, TextAlignment anchor, bool cropWidth);

}  // namespace engine
