/*
 * Plays a script against a game it owns and reports the first command that fails, with its script
 * line. The whole text is parsed before anything runs; the commands then go through Execute one by
 * one. Time belongs to the script: a manual clock gives the date, and frames advance by a fixed
 * step. The app is made only when a command needs it and started only when one needs it running,
 * so a script can set the date and stored values first. Input commands go to Keys and Pointer,
 * which feed input and come back to Frames.
 */
#include "app/ScenarioRunner.h"

#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>

#include "app/Dumps.h"
#include "platform/core/Log.h"
#include "platform/services/Clock.h"
#include "platform/store/JsonWriter.h"
#include "platform/store/Prefs.h"
#include "platform/view/Input.h"
#include "platform/view/KeyboardFocus.h"

namespace {

// A fixed start date, so that scripts that do not say `now` still replay exactly.
constexpr const char* kDefaultNow = "2026-01-01 09:00:00";

// An absolute tolerance, so a stored 72.50005 matches "72.5" but 72.501 does not. From 1024 up,
// neighbouring floats lie further apart than this, so only an equal value passes.
bool SameFloat(float a, float b) { return std::fabs(a - b) <= 0.0001f; }

}  // namespace

ScenarioRunner::ScenarioRunner(AppOptions options, engine::SceneList scenes, std::ostream& out,
                               std::ostream& err)
    : options_(std::move(options)),
      scenes_(std::move(scenes)),
      out_(out),
      err_(err),
      clock_(std::make_unique<engine::ManualClock>()) {
  // The clock is set and installed before any app exists, so even an app's first look at the time
  // gets the scripted date.
  clock_->Set(*engine::LocalDateTime::Parse(kDefaultNow));
  engine::Clock::Install(clock_.get());
}

// The app goes first, while the clock it may read is still installed. The clock is then
// uninstalled before clock_ is freed, so no pointer to it is left behind.
ScenarioRunner::~ScenarioRunner() {
  app_.reset();
  engine::Clock::Install(nullptr);
}

int ScenarioRunner::Run(const std::string& scriptText, const FinishHook& onFinish) {
  std::vector<ScriptCommand> commands;
  if (std::optional<ScriptError> error =
          Script::Parse(scriptText, &commands, options_.fixedDelta)) {
    // Nothing has run yet, so a mistake on the last line stops the first command too.
    err_ << "line " << error->line << ": " << error->message << "\n";
    return 1;
  }
  for (const ScriptCommand& command : commands) {
    if (std::optional<Failure> failure = Execute(command)) {
      err_ << "line " << command.line << ": " << failure->message << "\n";
      // A failed script still quits the app but skips `onFinish`.
      if (app_ && app_->running()) app_->Quit();
      return 1;
    }
  }
  // The hook gets the app while it is still running, before Quit. It is not called when the script
  // never made an app or the game has already quit.
  if (app_ && app_->running()) {
    if (onFinish) onFinish(*app_);
    app_->Quit();
  }
  return 0;
}

// Makes the app without starting it, which is enough for commands that only use the store. A new
// app has not been started, whatever the one before it had done, so started_ is cleared.
GameApp& ScenarioRunner::App() {
  if (!app_) {
    app_ = std::make_unique<GameApp>(options_, scenes_);
    started_ = false;
  }
  return *app_;
}

// Starts each app once. One that has quit is not revived, and only `restart` replaces it. When
// this returns no failure, app_ is set and running, and callers use it without a test.
std::optional<ScenarioRunner::Failure> ScenarioRunner::EnsureRunning(const std::string& verb) {
  GameApp& app = App();
  if (!started_) {
    app.Start();
    started_ = true;
  }
  if (!app.running()) {
    return Failure{"expected the game running for `" + verb + "`, found it quit (use restart)"};
  }
  return std::nullopt;
}

// Stops early if the game quits, so fewer frames than asked may run.
void ScenarioRunner::Frames(int count) {
  using Clock = std::chrono::steady_clock;
  const auto step = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(options_.fixedDelta));
  Clock::time_point due = Clock::now();
  for (int i = 0; i < count && app_->running(); ++i) {
    app_->Frame(options_.fixedDelta);
    if (!realTime_) continue;
    // The due time moves on from the last due time, not from now, so a slow frame is made up. With
    // a 20 ms step, a first frame of 30 ms is followed by no sleep, and the second is still due at
    // 40 ms.
    due += step;
    std::this_thread::sleep_until(due);
  }
}

// The order of the tests matters: commands above the EnsureRunning call can run before the game
// starts, so a script can prepare the date and the store for its first frame.
std::optional<ScenarioRunner::Failure> ScenarioRunner::Execute(const ScriptCommand& c) {
  const std::string& v = c.verb;
  const auto& a = c.args;
  if (v == "now") {
    clock_->Set(*engine::LocalDateTime::Parse(a[0] + " " + a[1]));
    return std::nullopt;
  }
  if (v == "advance") {
    clock_->Advance(*Script::ParseDuration(a[0]));
    return std::nullopt;
  }
  if (v == "pref" || v == "delpref") {
    App();
    if (v == "delpref") {
      engine::Prefs::DeleteKey(a[0]);
    } else if (a[1] == "int") {
      engine::Prefs::SetInt(a[0], std::stoi(a[2]));
    } else if (a[1] == "float") {
      engine::Prefs::SetFloat(a[0], static_cast<float>(*Script::ParseNumber(a[2])));
    } else {
      engine::Prefs::SetString(a[0], a[2]);
    }
    // Commits here, because no frame runs as part of this command.
    app_->CommitStore();
    return std::nullopt;
  }
  // The old app is destroyed before the new one is made, so two never exist together. The clock
  // keeps its time, so `advance` before `restart` acts as time spent away.
  if (v == "restart") {
    if (app_ && app_->running()) app_->Quit();
    app_.reset();
    return EnsureRunning(v);
  }
  if (v == "dump") return Dump(a[0]);
  if (v == "expect") return Expect(c);
  if (auto failure = EnsureRunning(v)) return failure;
  if (v == "run") {
    Frames(*Script::FrameCount(*Script::ParseNumber(a[0]), options_.fixedDelta));
  } else if (v == "frames") {
    Frames(std::stoi(a[0]));
  } else if (v == "scene") {
    app_->world().LoadScene(a[0]);
    Frames(1);
  } else if (v == "pause") {
    app_->Pause();
  } else if (v == "blur") {
    engine::Input::FeedFocusLost();
    Frames(1);
  } else if (v == "quit") {
    app_->Quit();
  } else if (v == "key" || v == "keydown" || v == "type" || v == "keys") {
    return Keys(c);
  } else {
    // Every verb not handled above is taken as a pointer command.
    return Pointer(c);
  }
  return std::nullopt;
}

std::optional<ScenarioRunner::Failure> ScenarioRunner::Expect(const ScriptCommand& c) {
  const std::string& what = c.args[0];
  const std::string& name = c.args[1];
  if (what == "log") {
    if (engine::Log::Contains(name)) return std::nullopt;
    return Failure{"expected a log line containing \"" + name + "\", found none"};
  }
  if (what == "pref" || what == "nopref") {
    App();
    // Reads the stored entry with its type, so a missing key can be told from a stored zero or
    // empty text.
    const std::optional<engine::PreferencesStore::Entry> stored =
        engine::PreferencesStore::Current()->Find(name);
    if (what == "nopref") {
      if (!stored) return std::nullopt;
      return Failure{"expected no stored \"" + name + "\", found " + DescribePref(*stored)};
    }
    const std::string& want = c.args[2];
    if (!stored) return Failure{"expected \"" + name + "\" = " + want + ", found no such key"};
    bool same = false;
    // The stored type picks the comparison. A whole number is compared as text, so a stored 5
    // matches "5" but not "5.0"; a float gets the tolerance of SameFloat; text must match exactly.
    switch (stored->type) {
      case engine::PreferencesStore::Type::Int:
        same = want == std::to_string(stored->intValue);
        break;
      case engine::PreferencesStore::Type::Float: {
        const std::optional<double> number = Script::ParseNumber(want);
        same = number && SameFloat(static_cast<float>(*number), stored->floatValue);
        break;
      }
      case engine::PreferencesStore::Type::Text: same = want == stored->textValue; break;
    }
    if (same) return std::nullopt;
    return Failure{"expected \"" + name + "\" = " + want + ", found " + DescribePref(*stored)};
  }
  // Log and preference checks are done by now and never start the game. The rest look at the
  // world, so one of them as a script's first command starts it.
  if (auto failure = EnsureRunning("expect " + what)) return failure;
  engine::World& world = app_->world();
  if (what == "scene") {
    if (world.ActiveScene().name == name) return std::nullopt;
    return Failure{"expected scene \"" + name + "\", found \"" + world.ActiveScene().name + "\""};
  }
  if (what == "shown" || what == "hidden") {
    bool exists = false;
    bool shown = false;
    for (const auto& o : world.objects()) {
      if (o->isTemplate() || o->name != name) continue;
      exists = true;
      // One shown object is enough when several share the name: with two hidden and one shown,
      // `shown` passes and `hidden` fails. If no object has the name, both fail.
      shown = shown || o->activeInHierarchy();
    }
    if (!exists) return Failure{"expected an object \"" + name + "\", found none"};
    if (shown == (what == "shown")) return std::nullopt;
    return Failure{"expected \"" + name + "\" " + what + ", found it " +
                   (shown ? "shown" : "hidden")};
  }
  if (what == "focused") {
    const engine::SceneObject* focused = engine::KeyboardFocus::Focused();
    if (focused && focused->name == name) return std::nullopt;
    return Failure{"expected the keyboard's focus on \"" + name + "\", found it " +
                   (focused ? "on \"" + focused->name + "\"" : std::string("nowhere"))};
  }
  if (what == "count") {
    const int want = std::stoi(c.args[2]);
    // The count must match exactly, so 0 checks that none is there.
    const int found = static_cast<int>(world.FindAllWithTag(name).size());
    if (found == want) return std::nullopt;
    return Failure{"expected " + std::to_string(want) + " shown objects tagged \"" + name +
                   "\", found " + std::to_string(found)};
  }
  return ExpectText(name, c.args[2]);
}

// Writes one line of JSON for each dump. Only `scene` needs the game running; `prefs` needs just
// an app, and the others work without one.
std::optional<ScenarioRunner::Failure> ScenarioRunner::Dump(const std::string& what) {
  if (what == "scene") {
    if (auto failure = EnsureRunning("dump scene")) return failure;
    out_ << engine::JsonWriter::Compact(DumpScene(app_->world())) << "\n";
  } else if (what == "prefs") {
    App();
    out_ << engine::JsonWriter::Compact(DumpPrefs()) << "\n";
  } else if (what == "log") {
    out_ << engine::JsonWriter::Compact(DumpLog()) << "\n";
  } else {
    out_ << engine::JsonWriter::Compact(DumpServices()) << "\n";
  }
  // Flushed each time, so a program reading the output gets the dump while the script is still
  // running.
  out_.flush();
  return std::nullopt;
}
