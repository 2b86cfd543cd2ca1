#include "platform/audio/ClipCache.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/store/CacheFolder.h"

namespace engine {
namespace {

// A file: the magic, the sample count (4 bytes), then the samples as 32-bit floats, all in the
// machine's own byte order (the cache never leaves the machine).
constexpr char kMagic[4] = {'P', 'G', 'S', '1'};
constexpr size_t kHeaderBytes = 8;
// The longest effect is under two seconds; anything far past that is not one of ours.
constexpr uint32_t kMostSamples = 30u * AudioClip::kSampleRate;

}  // namespace

ClipCache::ClipCache(std::string folder, std::string_view recipes)
    : folder_(std::move(folder)),
      recipesKey_(
          CacheKey(CacheKey(kCacheKeySeed, std::to_string(AudioClip::kSampleRate)), recipes)) {}

std::string ClipCache::PathOf(std::string_view name) const {
  return CacheFilePath(folder_, "clip", CacheKey(recipesKey_, name), "f32");
}

std::optional<std::vector<float>> ClipCache::Load(std::string_view name) const {
  if (folder_.empty()) return std::nullopt;
  // Read straight into the samples, without a second buffer of the whole file.
  std::ifstream in(PathOf(name), std::ios::binary);
  char header[kHeaderBytes];
  if (!in.read(header, kHeaderBytes) || std::memcmp(header, kMagic, 4) != 0) return std::nullopt;
  uint32_t count = 0;
  std::memcpy(&count, header + 4, 4);
  if (count == 0 || count > kMostSamples) return std::nullopt;
  std::vector<float> samples(count);
  const auto bytes = static_cast<std::streamsize>(size_t{count} * 4);
  if (!in.read(reinterpret_cast<char*>(samples.data()), bytes) ||
      in.peek() != std::ifstream::traits_type::eof()) {
    return std::nullopt;
  }
  // A damaged sample could be a blast at full scale or a NaN that silences the whole mix.
  for (const float s : samples) {
    if (!(std::fabs(s) <= 1.0f)) return std::nullopt;
  }
  return samples;
}

void ClipCache::Store(std::string_view name, const std::vector<float>& samples) const {
  if (folder_.empty() || samples.empty() || samples.size() > kMostSamples) return;
  std::string bytes(kMagic, 4);
  const auto count = static_cast<uint32_t>(samples.size());
  bytes.append(reinterpret_cast<const char*>(&count), 4);
  bytes.append(reinterpret_cast<const char*>(samples.data()), samples.size() * 4);
  KeepCacheFile(PathOf(name), bytes);
}

}  // namespace engine
