#pragma once

#include <string>

namespace engine {

// Where the game keeps its files (preferences, saves, the log).
class DataFolder {
 public:
  // The environment variable that names the data folder when no --data is given.
  static constexpr const char* kEnvironmentVariable = "PETGAME_DATA";

  // `--data DIR` when given (non-empty), else PETGAME_DATA when set and non-empty, else
  // `platformDefault` (the per-user path the app gets from SDL). Trailing slashes are cut, so
  // callers append "/name"; only the root folder "/" keeps its slash. Empty when all are empty.
  static std::string Resolve(const std::string& cliOverride, const std::string& platformDefault);

  // Creates the folder and its parents, then proves it writable by making and removing a probe
  // file. On failure returns false and puts the reason in `whyNot` (when given).
  static bool Prepare(const std::string& path, std::string* whyNot);

  // The folder this run keeps its files in, without a trailing slash, so callers append
  // "/name"; empty while the game runs on an in-memory store and keeps no file. The app sets it
  // at launch, once the folder is prepared. Main thread only.
  static const std::string& Current();
  static void SetCurrent(std::string path);
};

}  // namespace engine
