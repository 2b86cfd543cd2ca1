#pragma once

namespace engine {

// The UI canvas: a fixed portrait reference size in pixels, origin top-left, y down. The
// desktop letterboxes it into the window, so every pointer position the game sees is in these
// pixels.
inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

}  // namespace engine
