#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The game's folder in the user's cache: $XDG_CACHE_HOME/petgame when that is an absolute
// path, else ~/.cache/petgame; made when missing. Empty when there is none or it cannot be
// made. What is kept there may be thrown away at any time; it is never the data folder.
std::string UserCacheFolder();

// What the cache's files are named by: a 64-bit FNV-1a hash of what a kept thing was made
// from, fed piece by piece (start from kCacheKeySeed).
inline constexpr uint64_t kCacheKeySeed = 0xcbf29ce484222325ull;
uint64_t CacheKey(uint64_t key, std::string_view bytes);
// A file's path, size and time of change, for a key that must change when the file does;
// a file that cannot be read gives its path alone.
std::string FileStamp(const std::string& path);
// A font file's path and size and what its own table directory says of its contents (each
// table's checksum, place and length, written by whoever made the font): the same for the same
// font wherever and whenever its file was written, so it keys pictures made from a font whose
// file is written afresh at every start. A file that is not a font gives FileStamp's.
std::string FontStamp(const std::string& path);
// "PREFIX-<key in 16 hex digits>.SUFFIX" in `folder`.
std::string CacheFilePath(const std::string& folder, std::string_view prefix, uint64_t key,
                          std::string_view suffix);

// Writes a cache file, renamed into place so a reader never sees half of it. Not flushed to
// disk: a file lost in a crash is only made again. A failure leaves nothing behind and is
// ignored.
void KeepCacheFile(const std::string& path, std::string_view bytes);
// Removes the files of `folder` named "PREFIX-..." that are not among `kept` (paths as
// CacheFilePath gives them); a file that cannot be removed is left.
void ForgetCacheFilesBut(const std::string& folder, std::string_view prefix,
                         const std::set<std::string>& kept);
// Files KeepCacheFile wrote and ForgetCacheFilesBut removed so far in this process (the page
// copies its storage out after).
uint64_t CacheFilesChanged();

}  // namespace engine
