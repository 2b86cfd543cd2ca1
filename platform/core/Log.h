#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

// Where log lines go besides memory, such as the log file of the data folder.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogLine& line) = 0;
};

// The game's log: plain one-line entries at two levels, bytes that are not valid UTF-8 written
// as \xNN. Every line is kept in memory (the oldest half dropped past kMemoryLines) so tests
// and `dump log` can read it, echoed to standard error unless silenced, and handed to the
// installed sinks. Main thread only.
class Log {
 public:
  static constexpr size_t kMemoryLines = 20000;

  static void Info(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static const std::vector<LogLine>& Lines();
  // True when some line of the level contains `fragment`.
  static bool Contains(std::string_view fragment, LogLevel level);
  static bool Contains(std::string_view fragment);
  static int ErrorCount();
  static void Clear();

  // Standard error echo; on by default, tests turn it off to keep expected errors quiet.
  static void SetEcho(bool on);
  // The sink is not owned; pass nullptr to remove it. At most one extra sink.
  static void SetSink(LogSink* sink);
};

}  // namespace engine
