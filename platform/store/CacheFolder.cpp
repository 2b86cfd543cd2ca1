#include "platform/store/CacheFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string UserCacheFolder() {
  std::filesystem::path base;
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else if (home && home[0] == '/') {
    base = std::filesystem::path(home) / ".cache";
  } else {
    return {};
  }
  const std::filesystem::path folder = base / "petgame";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) return {};
  return folder.string();
}

}  // namespace engine
