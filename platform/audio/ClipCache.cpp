#include "platform/audio/ClipCache.h"

#include <cstring>
#include <fstream>
#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/store/CacheFolder.h"

namespace engine {
namespace {

// A file: the magic, the sample count (4 bytes), a hash of the samples (8 bytes), then the
// samples in 16 bits, all in the machine's own byte order (the cache never leaves the machine).
constexpr char kMagic[4] = {'P', 'G', 'S', '2'};
constexpr size_t kHeaderBytes = 16;
// The longest effect is under two seconds; anything far past that is not one of ours.
constexpr uint32_t kMostSamples = 30u * AudioClip::kSampleRate;

std::string_view BytesOf(const std::vector<int16_t>& pcm) {
  return {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(int16_t)};
}

}  // namespace

ClipCache::ClipCache(std::string folder, std::string_view recipes)
    : folder_(std::move(folder)),
      recipesKey_(
          CacheKey(CacheKey(kCacheKeySeed, std::to_string(AudioClip::kSampleRate)), recipes)) {}

std::string ClipCache::PathOf(std::string_view name) const {
  return CacheFilePath(folder_, "clip", CacheKey(recipesKey_, name), "pcm");
}

std::optional<std::vector<int16_t>> ClipCache::Load(std::string_view name) const {
  if (folder_.empty()) return std::nullopt;
  // Read straight into the samples, without a second buffer of the whole file.
  std::ifstream in(PathOf(name), std::ios::binary);
  char header[kHeaderBytes];
  if (!in.read(header, kHeaderBytes) || std::memcmp(header, kMagic, 4) != 0) return std::nullopt;
  uint32_t count = 0;
  uint64_t hash = 0;
  std::memcpy(&count, header + 4, 4);
  std::memcpy(&hash, header + 8, 8);
  if (count == 0 || count > kMostSamples) return std::nullopt;
  std::vector<int16_t> pcm(count);
  const auto bytes = static_cast<std::streamsize>(size_t{count} * sizeof(int16_t));
  if (!in.read(reinterpret_cast<char*>(pcm.data()), bytes) ||
      in.peek() != std::ifstream::traits_type::eof()) {
    return std::nullopt;
  }
  // Damaged samples of the right length could be a blast of noise at full scale.
  if (CacheKey(kCacheKeySeed, BytesOf(pcm)) != hash) return std::nullopt;
  return pcm;
}

void ClipCache::Store(std::string_view name, const std::vector<int16_t>& pcm) const {
  if (folder_.empty() || pcm.empty() || pcm.size() > kMostSamples) return;
  std::string bytes(kMagic, 4);
  const auto count = static_cast<uint32_t>(pcm.size());
  const uint64_t hash = CacheKey(kCacheKeySeed, BytesOf(pcm));
  bytes.append(reinterpret_cast<const char*>(&count), 4);
  bytes.append(reinterpret_cast<const char*>(&hash), 8);
  bytes.append(BytesOf(pcm));
  KeepCacheFile(PathOf(name), bytes);
}

void ClipCache::ForgetAllBut(const std::vector<std::string>& names) const {
  if (folder_.empty()) return;
  std::set<std::string> kept;
  for (const std::string& name : names) kept.insert(PathOf(name));
  ForgetCacheFilesBut(folder_, "clip", kept);
}

}  // namespace engine
