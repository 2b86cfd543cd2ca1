#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Script.h"
#include "platform/core/Vec2.h"

namespace engine {
class ManualClock;
}

// The headless scenario runner: plays a checked script against the game, frame by frame, on a
// settable clock. The game starts at the first command that needs it running; `now`,
// `advance`, `pref` and `delpref` before that prepare the clock and the data folder. After
// `quit` only clock, store, log and dump commands and `restart` are allowed. The end of the
// script is an app quit.
class ScenarioRunner {
 public:
  // Called after the last command, while the last frame is still on screen (screenshots).
  using FinishHook = std::function<void(GameApp&)>;

  ScenarioRunner(AppOptions options, engine::SceneList scenes, std::ostream& out,
                 std::ostream& err);
  ~ScenarioRunner();

  // 0 when every command ran and held, 1 at the first malformed line or failed expectation
  // (after printing "line N: expected ..., found ...").
  int Run(const std::string& scriptText, const FinishHook& onFinish = {});
  // Each frame then waits until its step of game time has passed on the wall clock, so that
  // the sound of a script can be heard or recorded as it would play.
  void PlayInRealTime() { realTime_ = true; }

 private:
  struct Failure {
    std::string message;
  };

  std::optional<Failure> Execute(const ScriptCommand& command);
  std::optional<Failure> Expect(const ScriptCommand& command);
  std::optional<Failure> Dump(const std::string& what);
  std::optional<Failure> Pointer(const ScriptCommand& command);
  std::optional<Failure> Keys(const ScriptCommand& command);
  std::optional<Failure> ExpectText(const std::string& name, const std::string& want);
  // Where a shown object is on the canvas: its UI rect's centre, else its collider's or its
  // position through the main camera.
  std::optional<engine::Vec2> ScreenPointOf(const std::string& name, Failure* failure);
  std::optional<Failure> EnsureRunning(const std::string& verb);
  GameApp& App();
  void Frames(int count);

  AppOptions options_;
  engine::SceneList scenes_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<engine::ManualClock> clock_;
  std::unique_ptr<GameApp> app_;
  bool started_ = false;
  bool realTime_ = false;
};
