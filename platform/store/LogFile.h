#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"

namespace engine {

// Keeps the game's log in a file of the data folder ("log.txt"), so a player's report can say
// what happened. Each line is appended as "info: text" or "error: text" and a line feed, and
// flushed at once. Line breaks inside a text become spaces, so one entry stays one line. A line
// that would take the file past kMaxBytes first moves it aside whole to "log.1.txt" (replacing
// the one before) and starts a fresh file, so the old file is never read back and no line is
// lost; a file found already past the limit at open is moved aside the same way. Never throws;
// a file that cannot be opened logs one line and the sink writes nothing. Install with
// Log::SetSink; remove it from the log before destroying it.
class LogFile : public LogSink {
 public:
  static constexpr int64_t kMaxBytes = 1 << 20;

  // "log.txt" beside "log.1.txt": the older lines' file of `path`.
  static std::string OlderPath(const std::string& path);

  explicit LogFile(std::string path);
  ~LogFile() override;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void Write(const LogLine& line) override;

  const std::string& path() const { return path_; }
  bool isOpen() const { return file_ != nullptr; }

 private:
  void Reopen();
  void MoveAside();

  std::string path_;
  std::FILE* file_ = nullptr;
  // Bytes in the file, as far as this sink knows.
  int64_t size_ = 0;
  // Set while the sink itself is writing, so a line logged meanwhile does not come back into it.
  bool busy_ = false;
};

}  // namespace engine
