#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/SceneList.h"
#include "platform/core/World.h"

// Everything one run of the game needs, set up in the same order for the desktop game, the
// scenario runner and screenshots: the data folder, the log file, the preferences store, the
// engine's subsystems and services, and the world with the build's scene list.
struct AppOptions {
  // Empty: PETGAME_DATA, else the platform's per-user folder.
  std::string dataDir;
  uint32_t seed = 0;
  bool seeded = false;
  // Fixed frame step of headless runs, seconds.
  float fixedDelta = 1.0f / 60.0f;
  bool headless = false;
  // When set, what the player owns is written to this side file at each frame that changes it
  // (the kill trial's record of what was earned and paid).
  std::string ledger = {};
};

class GameApp {
 public:
  GameApp(AppOptions options, engine::SceneList scenes);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // The folder a game with these options keeps its files in; empty for none (a headless run
  // without --data or PETGAME_DATA).
  static std::string DataFolderFor(const AppOptions& options);
  // Locks the options' data folder for this process when it exists (see DataFolder); true,
  // with the folder's path, when another process holds it, and then the game must not start.
  static bool FolderInUse(const AppOptions& options, std::string* folder);

  engine::World& world();
  const std::string& dataFolder() const;
  // Creates the first scene, as the app does at launch.
  void Start();
  // One frame of `deltaSeconds` of game time.
  void Frame(float deltaSeconds);
  // App pause (background).
  void Pause();
  // App quit now: OnAppQuit, every object destroyed, the store committed.
  void Quit();
  bool running() const;
  // Commits the store's pending writes now, as a frame's end would (for a script's `pref`).
  void CommitStore();
  // How many times the store has written to its file (the page copies the file out after).
  uint64_t storeCommits() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
