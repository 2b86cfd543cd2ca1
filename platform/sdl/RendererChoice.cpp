/*
 * Settles how the window is drawn: a kind forced by text wins, otherwise the video driver's name
 * and, on Linux, a probe of the render nodes decide.
 */
#include "platform/sdl/RendererChoice.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine {

std::optional<RendererKind> ParseRendererOverride(const char* value) {
  if (!value || !*value) return std::nullopt;
  const std::string_view v(value);
  if (v == "software") return RendererKind::Software;
  if (v == "accelerated") return RendererKind::Accelerated;
  Log::Error("renderer: PETGAME_RENDERER=" + std::string(v) +
             " is not 'software' or 'accelerated'; choosing by the machine");
  return std::nullopt;
}

bool MachineHasGpu(std::string_view videoDriver) {
  if (videoDriver == "offscreen" || videoDriver == "dummy" || videoDriver == "evdev") return false;
#if defined(__linux__)
  // A value starting with '0' does not count as set: "1" ends here with false, "0" goes on to the
  // probe.
  if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
      forced && *forced && *forced != '0') {
    return false;
  }
  // Given an error code, a /dev/dri that cannot be opened makes an empty loop, not an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().rfind("renderD", 0) != 0) continue;
    // Opening checks permission too; a node that refuses is passed over for the next.
    const int fd = ::open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
  }
  return false;
#else
  return true;
#endif
}

RendererKind ChooseRenderer(std::optional<RendererKind> override, bool hasGpu) {
  if (override) return *override;
  return hasGpu ? RendererKind::Accelerated : RendererKind::Software;
}

}  // namespace engine
