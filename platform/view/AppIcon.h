#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The game's icon, drawn by the game itself from a few shapes (a paw on a warm rounded
// square), so the window's icon, the installed PNGs and the SVG are one picture.
struct IconImage {
  int sizePx = 0;
  // sizePx x sizePx pixels, rows top to bottom, 4 bytes each: red, green, blue, alpha
  // (straight, not premultiplied).
  std::vector<uint8_t> rgba;
};

// The sizes a desktop's icon theme looks for, pixels.
inline constexpr int kAppIconSizesPx[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The icon at `sizePx` (at least 1) pixels square, its edges smoothed.
IconImage DrawAppIcon(int sizePx);
// The same icon as an SVG document.
std::string AppIconSvg();

}  // namespace engine
