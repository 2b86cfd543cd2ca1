#include "platform/store/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool Fail(std::string* whyNot, std::string reason) {
  if (whyNot) *whyNot = std::move(reason);
  return false;
}

}  // namespace

std::string DataFolder::Resolve(const std::string& cliOverride,
                                const std::string& platformDefault) {
  if (!cliOverride.empty()) return WithoutTrailingSlashes(cliOverride);
  const char* fromEnvironment = std::getenv(kEnvironmentVariable);
  if (fromEnvironment && *fromEnvironment) return WithoutTrailingSlashes(fromEnvironment);
  return WithoutTrailingSlashes(platformDefault);
}

bool DataFolder::Prepare(const std::string& path, std::string* whyNot) {
  if (path.empty()) return Fail(whyNot, "no folder was given");
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) return Fail(whyNot, "cannot create it: " + error.message());
  if (!std::filesystem::is_directory(path, error)) return Fail(whyNot, "it is not a folder");

  std::string probe = path + "/.write-probe-XXXXXX";
  std::vector<char> pattern(probe.begin(), probe.end());
  pattern.push_back('\0');
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return Fail(whyNot, std::string("cannot write in it: ") + std::strerror(errno));
  const char byte = '\n';
  const bool wrote = ::write(fd, &byte, 1) == 1;
  const int writeError = errno;
  ::close(fd);
  ::unlink(pattern.data());
  if (!wrote) return Fail(whyNot, std::string("cannot write in it: ") + std::strerror(writeError));
  return true;
}

namespace {
std::string& CurrentFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

const std::string& DataFolder::Current() { return CurrentFolder(); }

void DataFolder::SetCurrent(std::string path) { CurrentFolder() = std::move(path); }

}  // namespace engine
