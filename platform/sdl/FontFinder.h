#pragma once

#include <string>

#include "platform/sdl/GlyphCache.h"

namespace engine {

// The faces to draw with: Debian's fixed paths when the files are there (the layout is tuned
// to their metrics), else what fontconfig answers for the family ("DejaVu Sans", its bold,
// "Noto Color Emoji"). A family found neither way logs one error line naming the Debian
// package that brings it, and keeps its fixed path (what uses it is then not drawn).
// `fixed` holds the paths tried first.
GlyphFonts FindGlyphFonts(GlyphFonts fixed = {});

}  // namespace engine
