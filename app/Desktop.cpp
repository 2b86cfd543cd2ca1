// The desktop loop: GameLoop passes, with a wait until the next pass is due or an event
// arrives. One run of the app per visit of the window: minimising ends a run as a phone's
// background does, and restoring the window starts the next one afresh.
//
// Idle cost. Drawing in software is most of what the game costs, so a frame identical to the
// last one drawn is not drawn or presented (a pet asleep, a menu); frames come 60 a second while
// one of the game's own sprites moves fast (the runner's ground, a falling piece), or while the
// player acts (for 1.5 s after any input) and the picture changes in more than its decorations
// (a swap, a card turning, a label) or a timed step runs, the loop sleeping in between until the
// game's next timed step (a board waiting to settle a swap); 30 a second while only a decoration
// moves fast, a choice the scene makes by marking its sprites (the pet and its toy hopping beside
// a board, played or left alone, or under an end panel: a bare SDL window presenting 60 times a
// second already costs about 2.4 % of a core here), the draw list telling a decoration's change
// from the game's as it finds what changed; else 15 a second; and
// a tap wakes the loop at once, so the lower rates never delay a response (FramePacer); the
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
// before the sound device, whose open can wait on a sound server, is opened, and before any
// effect is made: they are made one a pass after it, or read from the user's cache
// (ClipLibrary). Rejected: making the clips on a thread while the display opens (the display
// came later), and whole music tracks made after the first frame, before the music was
// streamed (the making threads' arenas kept more memory).
//
// What each of these measured is in the README's tables.

#include "app/Desktop.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "app/GameLoop.h"
#include "platform/core/Log.h"

namespace {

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

}  // namespace

int RunDesktop(const std::function<std::unique_ptr<GameApp>()>& makeApp) {
  GameLoop loop;
  if (!loop.Open()) return 2;
  engine::Log::Info("window drawn after " +
                    std::to_string(static_cast<long>(MillisecondsSinceLaunch())) + " ms");
  for (bool firstRun = true;; firstRun = false) {
    std::unique_ptr<GameApp> app = makeApp();
    loop.Start(*app);
    if (firstRun) {
      engine::Log::Info("first frame drawn after " +
                        std::to_string(static_cast<long>(MillisecondsSinceLaunch())) + " ms");
    }
    GameLoop::Pass pass = GameLoop::Pass::Running;
    while ((pass = loop.Step()) == GameLoop::Pass::Running) loop.WaitForNextPass();
    app.reset();
    if (pass != GameLoop::Pass::Minimised || !loop.WaitUntilRestored()) return 0;
  }
}
