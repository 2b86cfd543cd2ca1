#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Which SDL renderer draws the desktop window.
enum class RendererKind {
  // SDL's software renderer blitting into the window surface: 12 MB and ~4% of a core for a
  // bare window where GL would be a software rasteriser anyway.
  Software,
  // SDL's GPU renderer (OpenGL or the platform's own), with vsync.
  Accelerated,
};

// The value of PETGAME_RENDERER: "software" or "accelerated" force a kind; unset or empty
// leaves the choice to the machine. Anything else is logged ("renderer: ...") and ignored.
std::optional<RendererKind> ParseRendererOverride(const char* value);

// Whether this machine has a GPU worth drawing with. Decided without creating a GL context,
// because asking Mesa for GL_RENDERER loads llvmpipe: measured 120 ms and 60 MB resident that
// stay after the context is gone, more than the whole software path costs. On Linux a GPU is
// a DRM render node (/dev/dri/renderD*) we may open, unless LIBGL_ALWAYS_SOFTWARE is set or
// SDL's video driver is an off-screen one; other systems always have one.
bool MachineHasGpu(std::string_view videoDriver);

// The override when there is one, else Accelerated exactly when the machine has a GPU.
RendererKind ChooseRenderer(std::optional<RendererKind> override, bool hasGpu);

}  // namespace engine
