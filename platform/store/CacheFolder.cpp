#include "platform/store/CacheFolder.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

uint64_t CacheKey(uint64_t key, std::string_view bytes) {
  for (const char c : bytes) {
    key ^= static_cast<unsigned char>(c);
    key *= 0x100000001b3ull;
  }
  return key;
}

std::string FileStamp(const std::string& path) {
  std::error_code sizeError, timeError;
  const auto size = std::filesystem::file_size(path, sizeError);
  const auto changed = std::filesystem::last_write_time(path, timeError);
  if (sizeError || timeError) return path;
  // The file clock's count is 128 bits wide in some standard libraries (the web build's).
  return path + "/" + std::to_string(size) + "/" +
         std::to_string(static_cast<long long>(changed.time_since_epoch().count()));
}

std::string CacheFilePath(const std::string& folder, std::string_view prefix, uint64_t key,
                          std::string_view suffix) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, key);
  return folder + "/" + std::string(prefix) + "-" + hex + "." + std::string(suffix);
}

void KeepCacheFile(const std::string& path, std::string_view bytes) {
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(part, ec);
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (ec) std::filesystem::remove(part, ec);
}

}  // namespace engine
