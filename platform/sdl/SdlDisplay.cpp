#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/view/AppIcon.h"
#include "platform/view/CanvasSize.h"

namespace engine {

SdlDisplay::~SdlDisplay() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

bool SdlDisplay::Open() {
  // Without a reachable X or Wayland display SDL falls back to drivers that draw nowhere, and
  // the game would run on unseen; only a player who asks for one by name gets it. Looking at
  // the environment first also spares the player the display libraries' own complaints.
  // (The page's canvas is always there.)
  const bool driverAsked = Set("SDL_VIDEODRIVER");
#if !defined(__EMSCRIPTEN__)
  if (!driverAsked && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    error_ = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    noDisplay_ = true;
    return false;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("SDL could not start video: ") + SDL_GetError();
    noDisplay_ = true;
    return false;
  }
  videoStarted_ = true;

  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view running = driver ? driver : "";
  if (!driverAsked && (running == "offscreen" || running == "dummy" || running.empty())) {
    error_ = "SDL found no display, only its \"" + std::string(running) + "\" driver";
    noDisplay_ = true;
    return false;
  }
  kind_ = ChooseRenderer(ParseRendererOverride(std::getenv("PETGAME_RENDERER")),
                         MachineHasGpu(driver ? driver : ""));
  // With this hint left at its default, X11 builds the window surface on GL even for the
  // software renderer; it is read when the surface is first made, so it goes before that.
  if (kind_ == RendererKind::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#if defined(__EMSCRIPTEN__)
  // Everything is drawn flat, in order: the page's canvas needs no depth buffer, which WebGL
  // would otherwise make and clear with every frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif

  window_ = SDL_CreateWindow(app_info::kDisplayName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kWindowWidthPx, kWindowHeightPx,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("SDL could not open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinimumWidthPx, kMinimumHeightPx);
  ShowIcon();
  if (!CreateRenderer(kind_)) {
    if (kind_ == RendererKind::Software) {
      error_ = std::string("SDL could not make a renderer: ") + SDL_GetError();
      return false;
    }
    Log::Error(std::string("renderer: the accelerated renderer failed (") + SDL_GetError() +
               "); drawing in software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    kind_ = RendererKind::Software;
    if (!CreateRenderer(kind_)) {
      error_ = std::string("SDL could not make a renderer: ") + SDL_GetError();
      return false;
    }
  }
#if defined(__EMSCRIPTEN__)
  // The page sizes the canvas to the portrait shape in whole CSS pixels, which at a phone's
  // pixel ratio misses it by a pixel or two: filled edge to edge, no hairline bar shows.
  SDL_SetHint(SDL_HINT_RENDER_LOGICAL_SIZE_MODE, "overscan");
#endif
  SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kCanvasWidth),
                           static_cast<int>(kCanvasHeight));
  // Desktop SDL starts with text input on; the translator turns it on for text fields only.
  SDL_StopTextInput();
  return true;
}

void SdlDisplay::ShowIcon() {
  IconImage icon = DrawAppIcon(kIconPx);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.rgba.data(), icon.sizePx, icon.sizePx, 32, icon.sizePx * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

bool SdlDisplay::CreateRenderer(RendererKind kind) {
  const Uint32 flags = kind == RendererKind::Software
                           ? SDL_RENDERER_SOFTWARE
                           : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  return renderer_ != nullptr;
}

void SdlDisplay::WindowSize(int* width, int* height) const {
  SDL_GetWindowSize(window_, width, height);
}

void SdlDisplay::Present() { SDL_RenderPresent(renderer_); }

void SdlDisplay::Present(const std::vector<SDL_Rect>& rects) {
  if (rects.empty() || kind_ != RendererKind::Software) {
    Present();
    return;
  }
  // The software renderer draws into the window's surface: flushed, only the changed
  // rectangles of it go to the screen.
  SDL_RenderFlush(renderer_);
  if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
    Present();
  }
}

void SdlDisplay::PresentLaunchScreen() {
  // On the page there is nothing to do: its own background is the launch colour, and the
  // program starts and draws its first frame without the browser showing a frame in between.
#if !defined(__EMSCRIPTEN__)
  SDL_SetRenderDrawColor(renderer_, 253, 237, 214, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
#endif
}

bool SdlDisplay::WaitForEvent(int timeoutMs) {
  if (timeoutMs <= 0) return SDL_PollEvent(nullptr) == 1;
  return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

}  // namespace engine
