/*
 * Keeps files that can be made again in a per-user folder, named so that a change in what they
 * were made from gives another name. Stamps and other inputs go through CacheKey, CacheFilePath
 * turns the key into a path, KeepCacheFile stores the bytes there, and ForgetCacheFilesBut clears
 * out names no longer wanted. The last two add to one process-wide counter, a plain integer
 * without locking.
 */
#include "platform/store/CacheFolder.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

uint64_t cacheFilesChanged = 0;

std::string Hex16(uint64_t key) {
  // Sixteen digits and the closing zero. Padding keeps every name the same length: key 0x2a gives
  // 000000000000002a.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, key);
  return hex;
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t v = 0;
  for (size_t i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

}  // namespace

std::string UserCacheFolder() {
  std::filesystem::path base;
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // A relative value is passed over, so the folder never depends on the working directory.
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
  // The result is the next call's key, so feeding "ab" and then "c" equals feeding "abc": the
  // boundaries between pieces leave no trace in the hash.
  for (const char c : bytes) {
    key ^= static_cast<unsigned char>(c);
    key *= 0x100000001b3ull;
  }
  return key;
}

std::string FileStamp(const std::string& path) {
  // Two codes, since a successful second call would clear the first one's error.
  std::error_code sizeError, timeError;
  const auto size = std::filesystem::file_size(path, sizeError);
  const auto changed = std::filesystem::last_write_time(path, timeError);
  if (sizeError || timeError) return path;
  // The file clock's count is 128 bits wide in some standard libraries (the web build's).
  return path + "/" + std::to_string(size) + "/" +
         std::to_string(static_cast<long long>(changed.time_since_epoch().count()));
}

std::string FontStamp(const std::string& path) {
  // The offset table (version, table count, search fields) and 16 bytes per table.
  constexpr size_t kOffsetTableBytes = 12, kTableRecordBytes = 16, kMaxTables = 256;
  std::ifstream in(path, std::ios::binary);
  std::string directory(kOffsetTableBytes, '\0');
  if (!in.read(directory.data(), static_cast<std::streamsize>(directory.size()))) {
    return FileStamp(path);
  }
  const uint32_t version = BigEndian(directory, 0, 4);
  const size_t tables = BigEndian(directory, 4, 2);
  // TrueType outlines, the Apple 'true' tag and CFF's 'OTTO'.
  const bool font = version == 0x00010000u || version == 0x74727565u || version == 0x4F54544Fu;
  // The count is checked before the resize, so a damaged file cannot make the directory larger
  // than 4108 bytes.
  if (!font || tables == 0 || tables > kMaxTables) return FileStamp(path);
  // The stream already stands at byte 12, so only the records are still to be read: 10 tables make
  // a directory of 172 bytes, of which 160 are read here.
  directory.resize(kOffsetTableBytes + tables * kTableRecordBytes);
  if (!in.read(directory.data() + kOffsetTableBytes,
               static_cast<std::streamsize>(tables * kTableRecordBytes))) {
    return FileStamp(path);
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return FileStamp(path);
  return path + "/" + std::to_string(size) + "/font-" + Hex16(CacheKey(kCacheKeySeed, directory));
}

std::string CacheFilePath(const std::string& folder, std::string_view prefix, uint64_t key,
                          std::string_view suffix) {
  return folder + "/" + std::string(prefix) + "-" + Hex16(key) + "." + std::string(suffix);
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
  if (ec) {
    std::filesystem::remove(part, ec);
    return;
  }
  ++cacheFilesChanged;
}

void ForgetCacheFilesBut(const std::string& folder, std::string_view prefix,
                         const std::set<std::string>& kept) {
  // The dash keeps the prefix "font" from matching "fonts-...". A leftover ".part" file does match
  // and goes too, as long as `kept` holds final paths.
  const std::string start = std::string(prefix) + "-";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // Kept paths are compared as text, so `folder` must be spelled here as it was when they were
    // made.
    if (entry.path().filename().string().starts_with(start) &&
        !kept.contains(entry.path().string())) {
      if (std::filesystem::remove(entry.path(), ec)) ++cacheFilesChanged;
    }
  }
}

uint64_t CacheFilesChanged() { return cacheFilesChanged; }

}  // namespace engine
