// One pass of the window loop:
//
//   audio    the first pass only: the sound device opens, before its frame plays anything; not
//            with the first frame, which the page shows only once the call that drew it is over
//   events   SDL events -> Input (EventTranslator); window close -> app.Quit(); minimised ->
//            app.Pause() and the app ends; the mobile background / terminate moments act
//            inside SDL's event filter as they are posted
//   frame    app.Frame(measured time since the last pass, at most 1/3 s)
//   collect  the world is read into a draw list (WorldRenderer::Collect)
//   draw     only when the list differs from the last one drawn (its changed rectangles only,
//            in software), or everything when the window asks for it
//   present  the drawn rectangles only, in software
//   sounds   one more effect made while any is still to be made (ClipLibrary::MakeOne), so the
//            first frame never waits for a synthesis
//   heap     about once a second, the heap's pages freed since are given back (FreedHeapWatch)
//   pace     how long until the next pass is due (FramePacer, which may wait for the world's
//            next timed step), or at once when an event arrives

#include "app/GameLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/HeapPolicy.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdl/AppLifecycleFilter.h"
#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/FontFinder.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlPrefPath.h"
#include "platform/sdl/WorldRenderer.h"
#include "platform/store/CacheFolder.h"

namespace {

constexpr double kMaxFrameSeconds = 1.0 / 3.0;
constexpr std::chrono::seconds kHeapLookInterval{1};

double Seconds(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// Where effects are kept between runs: the user's cache folder on the desktop; a page's files
// live in memory, so there it keeps none.
std::string KeptBetweenRuns() {
#if defined(__EMSCRIPTEN__)
  return {};
#else
  return engine::UserCacheFolder();
#endif
}

// Where emoji and label pictures are kept between runs. The page's first frame is mostly its
// emoji and labels, so it keeps them too: beside the saved game, in the browser's storage that is
// copied out with it, in a folder of their own. All of that storage is read at every load, so the
// page keeps only the first frame's pictures.
std::string PicturesKeptIn() {
#if defined(__EMSCRIPTEN__)
  const std::string data = engine::SdlPrefPath();
  if (data.empty()) return {};
  const std::string folder = data + "-cache";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return ec ? std::string() : folder;
#else
  return KeptBetweenRuns();
#endif
}

engine::GlyphFonts WindowFonts() {
  engine::GlyphFonts fonts = engine::FindGlyphFonts();
  fonts.pictureCache = PicturesKeptIn();
#if defined(__EMSCRIPTEN__)
  fonts.pictureCacheFirstFrameOnly = true;
#endif
  return fonts;
}

// What draws into the window, made once it is open.
struct Drawing {
  explicit Drawing(const engine::SdlDisplay& display)
      : glyphs(display.renderer(), WindowFonts()), drawer(display.renderer(), glyphs) {}
  engine::GlyphCache glyphs;
  engine::WorldRenderer drawer;
};

}  // namespace

struct GameLoop::Parts {
  engine::SdlDisplay display;
  std::unique_ptr<Drawing> drawing;
  std::unique_ptr<engine::AppLifecycleFilter> lifecycle;
  std::unique_ptr<engine::EventTranslator> events;
  engine::FramePacer pacer;
  engine::SdlAudioDevice audio;
  bool audioOpen = false;
  engine::FreedHeapWatch freedHeap;
  std::chrono::steady_clock::time_point nextHeapLook;
  // The app the passes and the lifecycle moments act on.
  GameApp* app = nullptr;
};

GameLoop::GameLoop() : parts_(std::make_unique<Parts>()) {}

GameLoop::~GameLoop() {
  if (parts_->audioOpen) parts_->audio.Close();
}

bool GameLoop::Open() {
  Parts& p = *parts_;
  engine::KeepHeapTrimmed();
  if (!p.display.Open()) {
    if (p.display.noDisplay()) {
      std::fprintf(stderr, "no display: set DISPLAY or use --headless\n");
    } else {
      std::fprintf(stderr, "petgame: cannot open a window: %s\n", p.display.error().c_str());
    }
    return false;
  }
  p.drawing = std::make_unique<Drawing>(p.display);
  engine::ClipLibrary::Get().KeepIn(KeptBetweenRuns());
  p.lifecycle = std::make_unique<engine::AppLifecycleFilter>(engine::AppLifecycleFilter::Callbacks{
      [&p] {
        if (p.app) p.app->Pause();
      },
      [&p] {
        if (p.app && p.app->running()) p.app->Quit();
      },
      [&p] { p.drawing->glyphs.Clear(); },
  });
  int windowWidth = engine::SdlDisplay::kWindowWidthPx;
  int windowHeight = engine::SdlDisplay::kWindowHeightPx;
  p.display.WindowSize(&windowWidth, &windowHeight);
  p.events = std::make_unique<engine::EventTranslator>(windowWidth, windowHeight);
  p.display.PresentLaunchScreen();
  return true;
}

void GameLoop::Start(GameApp& app) {
  Parts& p = *parts_;
  p.app = &app;
  app.Start();
  p.drawing->drawer.ReleaseTextures();
  p.drawing->drawer.Draw(app.world());
  p.display.Present();
  last_ = std::chrono::steady_clock::now();
  nextStep_ = app.world().NextTimedStep();
}

GameLoop::Pass GameLoop::Step() {
  using Clock = std::chrono::steady_clock;
  Parts& p = *parts_;
  GameApp& app = *p.app;
  if (!p.audioOpen) {
    p.audio.Open();
    p.audioOpen = true;
  }
  p.events->ClearFlags();
  p.events->Pump();
  if (p.events->quitRequested()) {
    app.Quit();
    Forget();
    return Pass::Quit;
  }
  if (p.events->minimised()) {
    // The app's pause: the pet is saved and the game stops; nothing runs in the background.
    engine::Log::Info("window minimised: the game is saved and stops until it is restored");
    app.Pause();
    if (app.running()) app.Quit();
    Forget();
    return Pass::Minimised;
  }
  if (!app.running()) {
    Forget();
    return Pass::Quit;
  }
  if (p.events->texturesLost()) {
    p.drawing->glyphs.Clear();
    p.drawing->drawer.ReleaseTextures();
  }

  const Clock::time_point start = Clock::now();
  const double frameSeconds =
      std::min(std::chrono::duration<double>(start - last_).count(), kMaxFrameSeconds);
  last_ = start;
  app.Frame(static_cast<float>(frameSeconds));
  if (!app.running()) {
    Forget();
    return Pass::Quit;
  }

  engine::WorldRenderer& drawer = p.drawing->drawer;
  drawer.Collect(app.world());
  if (drawer.changed() || p.events->redrawWanted()) {
    drawer.Render(p.events->redrawWanted());
    p.display.Present(drawer.presentRects());
  }
  engine::ClipLibrary::Get().MakeOne();
  if (start >= p.nextHeapLook) {
    p.freedHeap.Look();
    p.nextHeapLook = start + kHeapLookInterval;
  }
  const double now = engine::Time::now();
  p.pacer.Record({.start = Seconds(start),
                  .seconds = frameSeconds,
                  .input = p.events->inputSeen(),
                  .largestMovePx = drawer.largestMove(),
                  .largestDecorationMovePx = drawer.largestDecorationMove(),
                  .changed = drawer.changedBeyondDecoration(),
                  .stepRan = nextStep_ <= now});
  nextStep_ = app.world().NextTimedStep();

  const double spent = std::chrono::duration<double>(Clock::now() - start).count();
  // Rounded up: waking a little early for a step would only spend a pass on it not being due.
  waitMs_ = std::max(
      0, static_cast<int>(std::ceil((p.pacer.Interval(nextStep_ - now) - spent) * 1000.0)));
  return Pass::Running;
}

void GameLoop::Forget() { parts_->app = nullptr; }

void GameLoop::WaitForNextPass() {
  if (waitMs_ > 0) parts_->display.WaitForEvent(waitMs_);
}

bool GameLoop::WaitUntilRestored() {
  Parts& p = *parts_;
  for (;;) {
    p.display.WaitForEvent(1000);
    p.events->ClearFlags();
    p.events->Pump();
    if (p.events->quitRequested()) return false;
    if (p.events->restored()) {
      engine::Log::Info("window restored: the game starts again");
      return true;
    }
  }
}
