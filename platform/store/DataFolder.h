#pragma once

#include <string>

namespace engine {

// Where the game keeps its files (preferences, saves, the log).
//
// One process at a time plays on a folder: Claim takes an exclusive lock on the folder itself
// (flock on its own descriptor, so a read-only folder can be locked too) and holds it until the
// process ends; the kernel drops it when the process dies, however it dies. The lock belongs to
// the process, not to a run of the game, so a second claim of the same folder from the same
// process (a scripted restart, tests with two worlds) succeeds at once.
class DataFolder {
 public:
  // The environment variable that names the data folder when no --data is given.
  static constexpr const char* kEnvironmentVariable = "PETGAME_DATA";

  // What a claimed folder allows.
  enum class Access {
    // Files can be read and written: progress is kept.
    Writable,
    // Files can be read but not written (a read-only mount, no write permission): the saved
    // game is played with its changes kept in memory.
    ReadOnly,
    // Another process holds the folder's lock: this one must not touch its files.
    InUse,
    // Not a folder, or it cannot be made or read.
    Unusable,
  };

  // `--data DIR` when given (non-empty), else PETGAME_DATA when set and non-empty, else
  // `platformDefault` (the per-user path the app gets from SDL). Trailing slashes are cut, so
  // callers append "/name"; only the root folder "/" keeps its slash. Empty when all are empty.
  static std::string Resolve(const std::string& cliOverride, const std::string& platformDefault);

  // Makes the folder and its parents when missing, takes this process's lock on it, then
  // proves it writable by making and removing a probe file. Anything but Writable puts the
  // reason in `whyNot` (when given).
  static Access Claim(const std::string& path, std::string* whyNot);

  // Takes this process's lock on the folder when it exists, making and writing nothing; true
  // when another process holds it. A missing folder is held by no one.
  static bool InUseElsewhere(const std::string& path);

  // Moves the save kept in `oldFolder` (an earlier version's place) into `folder`, once: only
  // when `folder` holds no store yet and `oldFolder` holds one, and no other process holds
  // `oldFolder`. Every file of `oldFolder` is moved over (the store with its journal, the food
  // file, the settings, the log) and the emptied folder removed, with one info line. Call it
  // with `folder` claimed, before anything opens its files. `storeFile` is the store's name
  // after a folder, slash included ("/prefs.db"). True when something was moved.
  static bool MoveOldSaveIn(const std::string& oldFolder, const std::string& folder,
                            const std::string& storeFile);

  // The folder this run keeps its files in, without a trailing slash, so callers append
  // "/name"; empty while the game runs on an in-memory store and keeps no file. The app sets it
  // at launch, once the folder is claimed. Main thread only.
  static const std::string& Current();
  // True when the current folder's files are read but never written: whoever keeps a file
  // there reads it at start and keeps its changes in memory.
  static bool ReadOnly();
  static void SetCurrent(std::string path, bool readOnly = false);
};

}  // namespace engine
