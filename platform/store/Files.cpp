/*
 * Reads, replaces, renames and sweeps up whole files through POSIX calls. WriteWhole fills a
 * temporary beside the target and renames it over, and RemoveLeftoverTemporaries recognises what
 * an interrupted write left by the same name pattern, so the two must change together. Failures
 * come back as return values, with the reason going to `whyNot` or the log where the method offers
 * it. The only shared state is a count of finished writes, kept without locking.
 */
#include "platform/store/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr mode_t kNewFileMode = 0644;
// WriteWhole's temporary beside its target: "." + the target's name + this + six characters.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kTemporaryRandomLength = 6;

bool IsTemporaryName(std::string_view name) {
  // The tail is 11 characters, so the shortest match has 13: a dot, one character of the target's
  // name, ".tmp-" and six more.
  const size_t tail = kTemporaryMark.size() + kTemporaryRandomLength;
  return name.size() > tail + 1 && name.front() == '.' &&
         name.substr(name.size() - tail, kTemporaryMark.size()) == kTemporaryMark;
}

uint64_t wholeFilesWritten = 0;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteFully(int fd, std::string_view bytes) {
  size_t done = 0;
  // write may take only part of the bytes: if 4 of 10 go, the next round starts at offset 4 with 6
  // left. Empty input succeeds without a write.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be opened for this is not an error
// worth failing the write for, since the new file is already in place.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Always gives false, so a caller can return it directly. The error number is a parameter because
// cleanup calls may change errno first.
bool WriteFailed(const std::string& path, const char* step, int error, std::string* whyNot) {
  const std::string why = std::string(step) + ": " + std::strerror(error);
  if (whyNot) {
    *whyNot = why;
  } else {
    Log::Error("files: could not write \"" + path + "\": " + why);
  }
  return false;
}

}  // namespace

bool Files::Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) {
    if (errno != ENOENT) {
      Log::Error("files: could not read \"" + path + "\": " + std::strerror(errno));
    }
    return std::nullopt;
  }
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    // Reads until read gives 0 instead of trusting a size asked beforehand: a regular file of
    // 70000 bytes would typically arrive as 65536, then 4464, then the end.
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      Log::Error("files: could not read \"" + path + "\": " + std::strerror(errno));
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool Files::WriteWhole(const std::string& path, std::string_view bytes, std::string* whyNot) {
  const std::string folder = FolderOf(path);
  // In the target's own folder, because rename cannot cross file systems.
  std::string temp = folder + "/." + NameOf(path) + std::string(kTemporaryMark) +
                     std::string(kTemporaryRandomLength, 'X');
  std::vector<char> pattern(temp.begin(), temp.end());
  pattern.push_back('\0');
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return WriteFailed(path, "cannot make a temporary file", errno, whyNot);
  temp = pattern.data();

  struct stat old {};
  // mkstemp makes the file private to its owner, so the mode is set in either case; the mask drops
  // the file-type bits of st_mode.
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : kNewFileMode;
  const char* step = nullptr;
  int error = 0;
  // Keeps only the first failure, with errno as it was then. Once `step` is set, the later steps
  // are skipped, apart from the close.
  auto fail = [&](const char* what) {
    if (step) return;
    step = what;
    error = errno;
  };
  if (::fchmod(fd, mode) != 0) fail("cannot set permissions");
  if (!step && !WriteFully(fd, bytes)) fail("cannot write the temporary file");
  if (!step && ::fsync(fd) != 0) fail("cannot flush the temporary file");
  // Runs after a failure too, so the descriptor is not leaked, and before the rename, since a
  // failed close must prevent it.
  if (::close(fd) != 0) fail("cannot close the temporary file");
  if (!step && ::rename(temp.c_str(), path.c_str()) != 0) fail("cannot rename over it");
  if (step) {
    ::unlink(temp.c_str());
    return WriteFailed(path, step, error, whyNot);
  }
  SyncFolder(folder);
  ++wholeFilesWritten;
  return true;
}

int Files::RemoveLeftoverTemporaries(const std::string& folder) {
  int removed = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // A folder whose name happens to match is left alone.
    if (!IsTemporaryName(name) || !entry.is_regular_file(error)) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

uint64_t Files::wholeWrites() { return wholeFilesWritten; }

bool Files::MoveAside(const std::string& from, const std::string& to, std::string* whyNot) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  if (whyNot) *whyNot = std::strerror(errno);
  return false;
}

}  // namespace engine
