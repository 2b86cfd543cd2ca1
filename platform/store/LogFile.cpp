#include "platform/store/LogFile.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/store/Files.h"

namespace engine {

LogFile::LogFile(std::string path) : path_(std::move(path)) {
  Reopen();
  if (!file_) {
    Log::Error("log file: could not open \"" + path_ + "\" (" + std::strerror(errno) +
               "); the log is kept in memory only");
  }
}

LogFile::~LogFile() {
  if (file_) std::fclose(file_);
}

void LogFile::Reopen() {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path_.c_str(), "ab");
  size_ = 0;
  if (!file_) return;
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
  if (std::fwrite(text.data(), 1, text.size(), file_) == text.size()) {
    size_ += static_cast<int64_t>(text.size());
  }
  std::fflush(file_);
  if (size_ > kMaxBytes) DropOlderHalf();
  busy_ = false;
}

void LogFile::DropOlderHalf() {
  std::optional<std::string> bytes = Files::ReadAll(path_);
  if (bytes) {
    size_t cut = bytes->size() / 2;
    const size_t lineEnd = bytes->find('\n', cut);
    cut = lineEnd == std::string::npos ? bytes->size() : lineEnd + 1;
    Files::WriteWhole(path_, std::string_view(*bytes).substr(cut));
  }
  // The rename replaced the file under the open handle: append to the new one from now on.
  Reopen();
}

}  // namespace engine
