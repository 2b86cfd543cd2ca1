/*
 * Appends log lines to a file and moves it aside when it grows too long. Write compares the
 * running byte count with the limit before it writes, and Reopen sets that count anew for each
 * file it opens. A null file_ turns Write into a no-op.
 */
#include "platform/store/LogFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/store/Files.h"

namespace engine {

std::string LogFile::OlderPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: "a.b/log" gives "a.b/log.1", while
  // "data/log.txt" gives "data/log.1.txt".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".1";
  return path.substr(0, dot) + ".1" + path.substr(dot);
}

LogFile::LogFile(std::string path) : path_(std::move(path)) {
  Reopen();
  if (!file_) {
    Log::Error("log file: could not open \"" + path_ + "\" (" + std::strerror(errno) +
               "); the log is kept in memory only");
    return;
  }
  if (size_ > kMaxBytes) MoveAside();
}

LogFile::~LogFile() {
  if (file_) std::fclose(file_);
}

void LogFile::Reopen() {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path_.c_str(), "ab");
  size_ = 0;
  if (!file_) return;
  // Append mode need not start at the end, so seek there before asking for the position.
  if (std::fseek(file_, 0, SEEK_END) == 0) size_ = std::ftell(file_);
}

void LogFile::Write(const LogLine& line) {
  if (!file_ || busy_) return;
  busy_ = true;
  std::string text = line.level == LogLevel::Error ? "error: " : "info: ";
  text += line.text;
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  text += '\n';
  // An empty file is not moved, so a line longer than the limit is still written.
  if (size_ > 0 && size_ + static_cast<int64_t>(text.size()) > kMaxBytes) MoveAside();
  // Checked again because MoveAside can leave file_ null.
  if (file_ && std::fwrite(text.data(), 1, text.size(), file_) == text.size()) {
    size_ += static_cast<int64_t>(text.size());
  }
  if (file_) std::fflush(file_);
  busy_ = false;
}

void LogFile::MoveAside() {
  // When the move fails (the older file cannot be replaced) the lines go on into this file:
  // a long log is better than a lost one.
  if (!Files::MoveAside(path_, OlderPath(path_))) return;
  Reopen();
  if (!file_) {
    Log::Error("log file: could not start a fresh \"" + path_ + "\" (" + std::strerror(errno) +
               "); the log is kept in memory only");
  }
}

}  // namespace engine
