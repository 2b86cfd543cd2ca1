#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes for the data folder. Paths are plain POSIX paths.
class Files {
 public:
  // True when something (a file or a folder) is at `path`.
  static bool Exists(const std::string& path);

  // The whole file's bytes; nullopt when it cannot be read. A missing file is normal (first
  // launch) and quiet; any other failure logs one "files: could not read" line.
  static std::optional<std::string> ReadAll(const std::string& path);

  // Replaces the file with `bytes` so that a crash leaves either the old file or the new one,
  // never a torn mix: a temporary file in the same folder is written and flushed to disk, then
  // renamed over the target, then the folder itself is flushed. An existing file's permission
  // bits are kept; a new file gets 0644. On failure leaves the old file untouched and no
  // temporary file behind, returns false and says why in `whyNot` when given, else logs one
  // "files: could not write" line.
  static bool WriteWhole(const std::string& path, std::string_view bytes,
                         std::string* whyNot = nullptr);
  // Files replaced by WriteWhole so far in this process (the page copies its folder after).
  static uint64_t wholeWrites();

  // Removes the temporary files that writes killed half way left in `folder` (those of
  // WriteWhole, ".NAME.tmp-XXXXXX") and gives how many went. Only for a folder whose lock this
  // process holds, where no write of another copy can be under way.
  static int RemoveLeftoverTemporaries(const std::string& folder);

  // Renames `from` to `to`, replacing a file already at `to`. On failure returns false and,
  // when `whyNot` is given, says why there; nothing is logged (the caller knows the context).
  static bool MoveAside(const std::string& from, const std::string& to,
                        std::string* whyNot = nullptr);
};

}  // namespace engine
