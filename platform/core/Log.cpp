/*
 * Funnels each log entry through Write, which escapes it, stores it in one shared list, then
 * echoes it and passes it to the sink. The queries scan that same list, so they answer only for
 * lines still kept.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Utf8.h"

namespace engine {
namespace {

struct LogState {
  std::vector<LogLine> lines;
  bool echo = true;
  LogSink* sink = nullptr;
};

// Built on first use, so logging already works while other static objects are being constructed.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // At 20000 lines the oldest 10000 go at once, so the costly shift of the rest happens once per
  // 10000 lines, not on each entry.
  if (s.lines.size() >= kMemoryLines) {
    s.lines.erase(s.lines.begin(), s.lines.begin() + kMemoryLines / 2);
  }
  // Lines quote names and bytes from damaged files: the log itself stays UTF-8.
  s.lines.push_back({level, Utf8Escape(text)});
  const std::string& line = s.lines.back().text;
  if (s.echo) {
    std::fprintf(stderr, "%s %.*s\n",
                 level == LogLevel::Error ? "error:" : "info:", static_cast<int>(line.size()),
                 line.data());
  }
  // The sink gets a reference into the list, good only until the next Write or Clear.
  if (s.sink) s.sink->Write(s.lines.back());
}

const std::vector<LogLine>& Log::Lines() { return State().lines; }

// Searches the escaped text: an invalid byte is found only by its escaped form.
bool Log::Contains(std::string_view fragment, LogLevel level) {
  for (const LogLine& line : State().lines) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

bool Log::Contains(std::string_view fragment) {
  return Contains(fragment, LogLevel::Info) || Contains(fragment, LogLevel::Error);
}

int Log::ErrorCount() {
  int count = 0;
  for (const LogLine& line : State().lines) count += line.level == LogLevel::Error;
  return count;
}

void Log::Clear() { State().lines.clear(); }
void Log::SetEcho(bool on) { State().echo = on; }
void Log::SetSink(LogSink* sink) { State().sink = sink; }

}  // namespace engine
