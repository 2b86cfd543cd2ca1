// The desktop loop. One pass:
//
//   events   SDL events -> Input (EventTranslator); window close -> app.Quit(); the mobile
//            background / terminate moments act inside SDL's event filter as they are posted
//   frame    app.Frame(measured time since the last frame, at most 1/3 s)
//   collect  the world is read into a draw list (WorldRenderer::Collect)
//   draw     only when the list differs from the last one drawn (its changed rectangles only,
//            in software), or everything when the window asks for it
//   present  the drawn rectangles only, in software
//   wait     until the next frame is due, or at once when an event arrives
//
// Idle cost. Drawing in software is most of what the game costs, so a frame identical to the
// last one drawn is not drawn or presented (a pet asleep, a menu); frames come 60 a second while
// the player acts (for 1.5 s after any input) or a sprite moves fast, else 15 a second, and a
// tap wakes the loop at once, so the lower rate never delays a response (FramePacer); the
// renderer is SDL's software one where there is no GPU (RendererChoice); and a redrawn frame is
// cheap, its labels and emoji cached as textures cropped to their ink (WorldRenderer,
// GlyphCache). Rejected: a fixed 60 Hz with vsync, which Xvfb and the software renderer do not
// have, so it spins a core; and drawing only on input, which freezes the pet's idle motion.
//
// Idle memory. The clip library hands the synthesis' scratch buffers back to the system once
// the clips are made, and the music is not kept as samples: it streams from its scores.
//
// First picture. The window is filled with the launch colour and shown as soon as the display
// opens, as a phone shows its launch screen; the first scene is built, drawn and presented
// before the sound device, whose open can wait on a sound server, is opened. Rejected: making
// the clips on a thread while the display opens (the display came later), and whole music
// tracks made after the first frame, before the music was streamed (the making threads' arenas
// kept more memory).
//
// What each of these measured is in the README's tables.

#include "app/Desktop.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/sdl/AppLifecycleFilter.h"
#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/FontFinder.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/WorldRenderer.h"

namespace {

constexpr double kMaxFrameSeconds = 1.0 / 3.0;

double Seconds(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// Milliseconds since the system started this process (Linux /proc), or -1 where that cannot be
// read. Measured from the process's birth, not from main(), so the loading of libraries counts.
double MillisecondsSinceLaunch() {
  std::ifstream stat("/proc/self/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t afterName = line.rfind(')');
  if (afterName == std::string::npos) return -1.0;
  // Fields after the name start at the third; the start time is the twenty-second.
  size_t at = afterName + 2;
  for (int field = 3; field < 22 && at != std::string::npos; ++field) at = line.find(' ', at) + 1;
  if (at == std::string::npos || at == 0) return -1.0;
  const double startTicks = std::stod(line.substr(at, line.find(' ', at) - at));
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  const double nowMs =
      static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6;
  return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Sleeps while the window is minimised; true when it is restored, false when the player closed
// it meanwhile.
bool WaitUntilRestored(engine::SdlDisplay& display, engine::EventTranslator& events) {
  for (;;) {
    display.WaitForEvent(1000);
    events.ClearFlags();
    events.Pump();
    if (events.quitRequested()) return false;
    if (events.restored()) {
      engine::Log::Info("window restored: the game starts again");
      return true;
    }
  }
}

}  // namespace

int RunDesktop(const std::function<std::unique_ptr<GameApp>()>& makeApp) {
  using Clock = std::chrono::steady_clock;
  engine::SdlDisplay display;
  if (!display.Open()) {
    if (display.noDisplay()) {
      std::fprintf(stderr, "no display: set DISPLAY or use --headless\n");
    } else {
      std::fprintf(stderr, "petgame: cannot open a window: %s\n", display.error().c_str());
    }
    return 2;
  }
  engine::GlyphCache glyphs(display.renderer(), engine::FindGlyphFonts());
  engine::WorldRenderer drawer(display.renderer(), glyphs);
  std::unique_ptr<GameApp> app;
  engine::AppLifecycleFilter lifecycle({
      [&app] {
        if (app) app->Pause();
      },
      [&app] {
        if (app && app->running()) app->Quit();
      },
      [&glyphs] { glyphs.Clear(); },
  });
  int windowWidth = engine::SdlDisplay::kWindowWidthPx;
  int windowHeight = engine::SdlDisplay::kWindowHeightPx;
  display.WindowSize(&windowWidth, &windowHeight);
  engine::EventTranslator events(windowWidth, windowHeight);
  engine::FramePacer pacer;
  engine::SdlAudioDevice audio;

  display.PresentLaunchScreen();
  engine::Log::Info("window drawn after " +
                    std::to_string(static_cast<long>(MillisecondsSinceLaunch())) + " ms");

  // One pass of this loop is one run of the app; minimising ends a run as a phone's
  // background does, and restoring the window starts the next one afresh.
  for (bool firstRun = true;; firstRun = false) {
    app = makeApp();
    app->Start();
    drawer.ReleaseTextures();
    drawer.Draw(app->world());
    display.Present();
    if (firstRun) {
      engine::Log::Info("first frame drawn after " +
                        std::to_string(static_cast<long>(MillisecondsSinceLaunch())) + " ms");
      audio.Open();
    }

    bool minimised = false;
    Clock::time_point last = Clock::now();
    while (app->running()) {
      events.ClearFlags();
      events.Pump();
      if (events.quitRequested()) {
        app->Quit();
        break;
      }
      if (events.minimised()) {
        // The app's pause: the pet is saved and the game stops; nothing runs in the background.
        engine::Log::Info("window minimised: the game is saved and stops until it is restored");
        app->Pause();
        if (app->running()) app->Quit();
        minimised = true;
        break;
      }
      if (!app->running()) break;
      if (events.texturesLost()) {
        glyphs.Clear();
        drawer.ReleaseTextures();
      }

      const Clock::time_point start = Clock::now();
      const double frameSeconds =
          std::min(std::chrono::duration<double>(start - last).count(), kMaxFrameSeconds);
      last = start;
      app->Frame(static_cast<float>(frameSeconds));
      if (!app->running()) break;

      drawer.Collect(app->world());
      if (drawer.changed() || events.redrawWanted()) {
        drawer.Render(events.redrawWanted());
        display.Present(drawer.presentRects());
      }
      pacer.Record(Seconds(start), events.inputSeen(), drawer.largestMove(), frameSeconds);

      const double spent = std::chrono::duration<double>(Clock::now() - start).count();
      const int waitMs = static_cast<int>((pacer.interval() - spent) * 1000.0);
      if (waitMs > 0) display.WaitForEvent(waitMs);
    }
    app.reset();
    if (!minimised || !WaitUntilRestored(display, events)) break;
  }
  audio.Close();
  return 0;
}
