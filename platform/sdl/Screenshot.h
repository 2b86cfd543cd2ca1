#pragma once

#include <string>

namespace engine {

class World;

// Draws the world as it is now onto a 1080 x 1920 picture with SDL's software renderer and
// writes it to `pngPath` as a PNG. Needs no window or display. False, with one log line,
// when the picture cannot be made ("screenshot: ...") or written (Png::Write's line).
bool SaveScreenshot(World& world, const std::string& pngPath);

}  // namespace engine
