/*
 * Decides which folder holds the game's files and keeps other processes off it. Resolve picks a
 * path, Claim makes, locks and probes it, MoveOldSaveIn may then bring an older save in, and
 * SetCurrent stores what Current and ReadOnly give back. Claim and InUseElsewhere share TakeLock
 * and its process-wide list of locked folders. That list only grows, and neither it nor the
 * current folder is guarded by a mutex.
 */
#include "platform/store/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace engine {
namespace {

// "/data//" becomes "/data"; the size check leaves "/" and an empty path as they are.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string Because(const char* what, int error) {
  return std::string(what) + std::strerror(error);
}

// The folders this process has locked, by identity rather than by spelling, so "dir" and
// "./dir" are one folder. Their descriptors stay open until the process ends: closing one
// would drop the lock.
struct HeldFolder {
  dev_t device;
  ino_t inode;
};

std::vector<HeldFolder>& HeldFolders() {
  static std::vector<HeldFolder> held;
  return held;
}

enum class Lock { Held, InUse, Failed };

// A file system without locks (some network mounts) is played on unlocked, as before there
// was a lock.
Lock TakeLock(const std::string& path, std::string* whyNot) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    *whyNot = Because("cannot read it: ", errno);
    return Lock::Failed;
  }
  // The list must be searched before opening: flock ties a lock to one opening of the folder, so a
  // second open here would clash with this process's own lock and look like another copy of the
  // game.
  for (const HeldFolder& held : HeldFolders()) {
    if (held.device == info.st_dev && held.inode == info.st_ino) return Lock::Held;
  }
  // Close-on-exec: a helper the game starts must not keep the folder locked after it quits.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    *whyNot = Because("cannot open it: ", errno);
    return Lock::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    *whyNot = "another copy of the game is using " + path;
    return Lock::InUse;
  }
  HeldFolders().push_back({info.st_dev, info.st_ino});
  return Lock::Held;
}

// Errors under which reading may still work. A full disk (ENOSPC) is not among them, so Claim
// calls that folder Unusable.
bool CannotWriteThere(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

std::string DataFolder::Resolve(const std::string& cliOverride,
                                const std::string& platformDefault) {
  if (!cliOverride.empty()) return WithoutTrailingSlashes(cliOverride);
  const char* fromEnvironment = std::getenv(kEnvironmentVariable);
  if (fromEnvironment && *fromEnvironment) return WithoutTrailingSlashes(fromEnvironment);
  return WithoutTrailingSlashes(platformDefault);
}

DataFolder::Access DataFolder::Claim(const std::string& path, std::string* whyNot) {
  std::string reason;
  // Every return of Claim goes through here, so a given `whyNot` is always overwritten and comes
  // back empty for Writable.
  auto answer = [&](Access access) {
    if (whyNot) *whyNot = reason;
    return access;
  };
  if (path.empty()) {
    reason = "no folder was given";
    return answer(Access::Unusable);
  }
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // A separate code, so the check below does not wipe the reason create_directories gave.
  std::error_code ignored;
  if (!std::filesystem::is_directory(path, ignored)) {
    reason = error ? "cannot create it: " + error.message() : "it is not a folder";
    return answer(Access::Unusable);
  }
  // The lock comes before the probe, so no probe file is written into a folder that another copy
  // holds.
  switch (TakeLock(path, &reason)) {
    case Lock::Held: break;
    case Lock::InUse: return answer(Access::InUse);
    case Lock::Failed: return answer(Access::Unusable);
  }

  std::string probe = path + "/.write-probe-XXXXXX";
  std::vector<char> pattern(probe.begin(), probe.end());
  pattern.push_back('\0');
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    const int made = errno;
    reason = Because("cannot write in it: ", made);
    return answer(CannotWriteThere(made) ? Access::ReadOnly : Access::Unusable);
  }
  // Making a file can succeed on a full disk where storing data fails, so one byte is really
  // written.
  const char byte = '\n';
  const bool wrote = ::write(fd, &byte, 1) == 1;
  // Saved before close and unlink can overwrite errno.
  const int writeError = errno;
  ::close(fd);
  ::unlink(pattern.data());
  if (!wrote) {
    reason = Because("cannot write in it: ", writeError);
    return answer(Access::Unusable);
  }
  return answer(Access::Writable);
}

bool DataFolder::InUseElsewhere(const std::string& path) {
  std::error_code ignored;
  if (path.empty() || !std::filesystem::is_directory(path, ignored)) return false;
  std::string whyNot;
  // Asking has a lasting effect: a free folder stays locked by this process afterwards. A folder
  // that cannot be read or opened counts as not in use.
  return TakeLock(path, &whyNot) == Lock::InUse;
}

namespace {
struct CurrentFolder {
  std::string path;
  bool readOnly = false;
};
CurrentFolder& Chosen() {
  static CurrentFolder chosen;
  return chosen;
}
}  // namespace

const std::string& DataFolder::Current() { return Chosen().path; }
bool DataFolder::ReadOnly() { return Chosen().readOnly; }

void DataFolder::SetCurrent(std::string path, bool readOnly) {
  Chosen() = {std::move(path), readOnly};
}

bool DataFolder::MoveOldSaveIn(const std::string& oldFolder, const std::string& folder,
                               const std::string& storeFile) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (oldFolder.empty() || !fs::is_directory(oldFolder, error)) return false;
  // `storeFile` brings its own slash. A store already in `folder` wins, so once the store has
  // moved, later calls stop here.
  if (fs::exists(folder + storeFile, error) || !fs::exists(oldFolder + storeFile, error)) {
    return false;
  }
  if (InUseElsewhere(oldFolder)) {
    Log::Error("data folder: the save in \"" + oldFolder +
               "\" is in use by another copy of the game; it stays there");
    return false;
  }
  // Names first: the folder is not read while it changes.
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(oldFolder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::vector<std::string> left;
  for (const std::string& name : names) {
    const std::string target = folder + "/" + name;
    // The target is checked first because MoveAside would replace a file already there; such a
    // name stays behind and is listed in the log line below.
    if (fs::exists(target, error) || !Files::MoveAside(oldFolder + "/" + name, target)) {
      left.push_back(name);
    }
  }
  if (left.empty()) {
    fs::remove(oldFolder, error);
    Log::Info("data folder: the save in \"" + oldFolder + "\" was moved to \"" + folder + "\"");
  } else {
    std::string stayed;
    for (const std::string& name : left) stayed += (stayed.empty() ? "" : ", ") + name;
    Log::Info("data folder: the save in \"" + oldFolder + "\" was moved to \"" + folder +
              "\", except " + stayed + ", which stayed");
  }
  return true;
}

}  // namespace engine
