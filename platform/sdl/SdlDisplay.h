#pragma once

#include <string>
#include <vector>

#include "platform/sdl/RendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

// The desktop window and its renderer: a resizable portrait window with the game's name and
// icon, never smaller than a size at which its texts stay readable, with
// SDL's logical size set to the 1080 x 1920 canvas, so SDL letterboxes the picture and hands
// mouse positions back in canvas pixels. Text input starts off (see EventTranslator).
// Owns SDL's video subsystem from Open until destruction; one at a time, main thread only.
class SdlDisplay {
 public:
  static constexpr int kWindowWidthPx = 540;
  static constexpr int kWindowHeightPx = 960;
  // The smallest window: the 1080 x 1920 canvas at a third, where the small texts are still
  // 14 pixels high. The picture keeps its portrait shape inside whatever the window is.
  static constexpr int kMinimumWidthPx = 360;
  static constexpr int kMinimumHeightPx = 640;
  // The window icon's side; the desktop scales it for its task bar.
  static constexpr int kIconPx = 64;

  SdlDisplay() = default;
  ~SdlDisplay();
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  // Opens the window with the renderer ChooseRenderer picks (PETGAME_RENDERER may force it).
  // False when there is no display to open it on (noDisplay()) or the window cannot be made;
  // error() then says why. An accelerated
  // renderer that fails falls back to the software one with a log line.
  bool Open();
  const std::string& error() const { return error_; }
  // Open failed because no display is reachable (no X or Wayland display answered, and
  // SDL_VIDEODRIVER did not ask for a driver that draws nowhere).
  bool noDisplay() const { return noDisplay_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  RendererKind kind() const { return kind_; }

  // The window's size in window coordinates (what touch positions are fractions of).
  void WindowSize(int* width, int* height) const;
  void Present();
  // Shows only `rects` (window pixels) of what was drawn, where the renderer draws into the
  // window's surface (the software one); everything otherwise, or when `rects` is empty.
  void Present(const std::vector<SDL_Rect>& rects);
  // Fills the window with the launch colour (the warm cream the game's scenes are laid on) and
  // shows it at once: the player sees the window within a few tens of milliseconds, while the
  // first scene, its sounds and its pictures are still being made (the page shows its own).
  void PresentLaunchScreen();
  // Sleeps until an event arrives or `timeoutMs` passes; true when an event is waiting.
  bool WaitForEvent(int timeoutMs);

 private:
  bool CreateRenderer(RendererKind kind);
  void ShowIcon();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  RendererKind kind_ = RendererKind::Software;
  bool videoStarted_ = false;
  bool noDisplay_ = false;
  std::string error_;
};

}  // namespace engine
