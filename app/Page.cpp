// The page's loop and what the page's script (page.js) calls into.
//
// Saving. The data folder is the browser's IndexedDB mounted in memory: a commit of the store
// lands in memory, and copying the folder out to IndexedDB costs ~5 ms, so it is copied at most
// every 2 s while the store commits (the needs and the ad timer keep that pace), at once after
// a commit that changed the coins (a purchase or a payment) or came with a scene change or
// after a whole file was written (the food, the settings), and when the page is hidden or
// closed (the page's script copies on pagehide). The first frame's emoji pictures, kept for the
// next load, are written one a frame after it: they are copied out once they stop coming, so a
// page closed soon after still finds them next time.
//
// Typing. The browser's soft keyboard only types into a real text box, so the page keeps a
// hidden one, focused while a text field of the game has the focus. Whatever the box holds is
// the field's text, set in one call each time the box changes (autocorrect replacements and
// fast deletes cannot race a frame that reads one Backspace at a time).

#include "app/Page.h"

#include <emscripten.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/Dumps.h"
#include "app/GameLoop.h"
#include "platform/store/CacheFolder.h"
#include "platform/store/Files.h"
#include "platform/store/JsonWriter.h"
#include "platform/store/Prefs.h"
#include "platform/view/InputField.h"
#include "platform/view/TouchScreenKeyboard.h"

namespace {

constexpr double kCopyEverySeconds = 2.0;
// Pass times kept for the page's frame-time readout; older ones are dropped.
constexpr size_t kKeptPassTimes = 4096;
constexpr const char* kCoinsKey = "_money";

EM_JS(void, CopyDataOut, (), {
  if (Module.petgameCopyData) Module.petgameCopyData();
});

EM_JS(void, OpenTextBox, (const char* text), {
  if (Module.petgameTextBox) Module.petgameTextBox.open(UTF8ToString(text));
});

EM_JS(void, CloseTextBox, (), {
  if (Module.petgameTextBox) Module.petgameTextBox.close();
});

// A step of the start, on the page's timeline, for the page's measurements.
EM_JS(void, MarkStep, (const char* name), { performance.mark(UTF8ToString(name)); });

EM_JS(void, PageStarted, (), {
  if (Module.petgameStarted) Module.petgameStarted();
});

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// When the data folder is copied out, from what the frames did.
class CopyPacer {
 public:
  void Reset(GameApp& app) {
    commits_ = app.storeCommits();
    files_ = engine::Files::wholeWrites();
    kept_ = engine::CacheFilesChanged();
    scene_ = app.world().ActiveScene().buildIndex;
    coins_ = engine::Prefs::GetInt(kCoinsKey);
  }
  // True when the folder should be copied out after this frame.
  bool AfterFrame(GameApp& app) {
    const uint64_t commits = app.storeCommits();
    const uint64_t files = engine::Files::wholeWrites();
    const int scene = app.world().ActiveScene().buildIndex;
    const int coins = engine::Prefs::GetInt(kCoinsKey);
    const uint64_t kept = engine::CacheFilesChanged();
    const bool committed = commits != commits_;
    const bool keptSettled = keptComing_ && kept == kept_;
    keptComing_ = kept != kept_;
    // A whole file (the food, the settings) is written on a purchase or a choice of the player.
    const bool urgent =
        files != files_ || keptSettled || (committed && (scene != scene_ || coins != coins_));
    pending_ = pending_ || committed || urgent;
    commits_ = commits;
    files_ = files;
    kept_ = kept;
    scene_ = scene;
    coins_ = coins;
    if (!pending_ || (!urgent && Now() - lastCopy_ < kCopyEverySeconds)) return false;
    pending_ = false;
    lastCopy_ = Now();
    return true;
  }

 private:
  uint64_t commits_ = 0;
  uint64_t files_ = 0;
  uint64_t kept_ = 0;
  bool keptComing_ = false;
  int scene_ = -1;
  int coins_ = 0;
  bool pending_ = false;
  double lastCopy_ = 0.0;
};

struct PageGame {
  PageGame(AppOptions o, engine::SceneList s) : options(std::move(o)), scenes(std::move(s)) {}

  AppOptions options;
  engine::SceneList scenes;
  GameLoop loop;
  std::unique_ptr<GameApp> app;
  CopyPacer copies;
  bool textBoxOpen = false;
  // Milliseconds of each pass's step and draw, since the page last read them.
  std::vector<double> passTimes;

  void StartApp() {
    app = std::make_unique<GameApp>(options, scenes);
    MarkStep("petgame-store-open");
    loop.Start(*app);
    copies.Reset(*app);
  }

  // Saves and ends the app: the page is going to the background.
  void StopApp() {
    if (!app) return;
    loop.Forget();
    app->Pause();
    if (app->running()) app->Quit();
    app.reset();
    CloseBox();
    CopyDataOut();
  }

  void CloseBox() {
    if (!textBoxOpen) return;
    textBoxOpen = false;
    CloseTextBox();
  }

  void FollowTextFocus() {
    const bool wanted = engine::TouchScreenKeyboard::TextInputWanted();
    if (wanted == textBoxOpen) return;
    if (!wanted) return CloseBox();
    textBoxOpen = true;
    const engine::InputField* field = engine::InputField::focused();
    OpenTextBox(field ? field->text().c_str() : "");
  }
};

// The page's one game.
PageGame* page = nullptr;

void Pass(void*) {
  if (!page->app) return;
  const double start = emscripten_get_now();
  if (page->loop.Step() != GameLoop::Pass::Running) {
    page->StopApp();
    emscripten_cancel_main_loop();
    return;
  }
  if (page->passTimes.size() < kKeptPassTimes)
    page->passTimes.push_back(emscripten_get_now() - start);
  if (page->copies.AfterFrame(*page->app)) CopyDataOut();
  page->FollowTextFocus();
}

}  // namespace

extern "C" {

// The page was hidden: the app pauses, saves and stops.
EMSCRIPTEN_KEEPALIVE void petgame_page_hidden() {
  if (!page || !page->app) return;
  page->StopApp();
  emscripten_pause_main_loop();
}

// The page is shown again: a fresh start of the app, which catches up the time away.
EMSCRIPTEN_KEEPALIVE void petgame_page_shown() {
  if (!page || page->app) return;
  page->StartApp();
  emscripten_resume_main_loop();
}

// A tap ended: its frame runs now, inside the page's handling of the tap, so a text field it
// focuses can raise the phone's keyboard.
EMSCRIPTEN_KEEPALIVE void petgame_tap_ended() {
  if (page && page->app) Pass(nullptr);
}

// The hidden text box changed: its value becomes the focused field's text (the field cuts it
// to its own limit). Gives back the field's text, for the box to show the same.
EMSCRIPTEN_KEEPALIVE const char* petgame_text_changed(const char* value) {
  static std::string shown;
  engine::InputField* field = engine::InputField::focused();
  if (!field) return value;
  field->SetText(value);
  shown = field->text();
  return shown.c_str();
}

// What the game shows and keeps, as a script's `dump` gives it ("scene", "prefs", "log",
// "services"), for the page's tests and measurements; "null" while the game is stopped.
EMSCRIPTEN_KEEPALIVE const char* petgame_dump(const char* what) {
  static std::string text;
  const std::string kind = what;
  if (!page || !page->app) return "null";
  if (kind == "scene") {
    text = engine::JsonWriter::Compact(DumpScene(page->app->world()));
  } else if (kind == "prefs") {
    text = engine::JsonWriter::Compact(DumpPrefs());
  } else if (kind == "log") {
    text = engine::JsonWriter::Compact(DumpLog());
  } else if (kind == "services") {
    text = engine::JsonWriter::Compact(DumpServices());
  } else {
    return "null";
  }
  return text.c_str();
}

// The step-and-draw milliseconds of the passes since the last call, as a JSON array.
EMSCRIPTEN_KEEPALIVE const char* petgame_pass_times() {
  static std::string text;
  text = "[";
  if (page) {
    for (size_t i = 0; i < page->passTimes.size(); ++i) {
      text += (i ? "," : "") + std::to_string(page->passTimes[i]);
    }
    page->passTimes.clear();
  }
  text += "]";
  return text.c_str();
}

}  // extern "C"

int RunPage(AppOptions options, engine::SceneList scenes) {
  MarkStep("petgame-main");
  page = new PageGame(std::move(options), std::move(scenes));
  if (!page->loop.Open()) return 2;
  MarkStep("petgame-display-open");
  page->StartApp();
  PageStarted();
  emscripten_set_main_loop_arg(Pass, nullptr, 0, false);
  return 0;
}
