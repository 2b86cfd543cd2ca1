#include "platform/sdl/RasterCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <optional>

#include "platform/store/CacheFolder.h"
#include "platform/store/Files.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'P', 'G', 'E', '1'};
constexpr size_t kHeaderBytes = 12;

// What tells one face from another: its file's stamp on the desktop. The page writes its
// files afresh at every load, so there it is the face's own account of its contents.
std::string FaceStamp(const std::string& facePath) {
#if defined(__EMSCRIPTEN__)
  return FontStamp(facePath);
#else
  return FileStamp(facePath);
#endif
}

// The pictures are laid out and drawn by SDL_ttf (and the FreeType and HarfBuzz built with it),
// so another version of it makes them afresh rather than showing what an older one drew.
std::string MakerStamp() {
  const SDL_version* v = TTF_Linked_Version();
  return "ttf-" + std::to_string(v->major) + "." + std::to_string(v->minor) + "." +
         std::to_string(v->patch);
}

uint32_t ReadU32(const char* p) {
  uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

}  // namespace

RasterCache::RasterCache(std::string folder, std::string kind, const std::string& facePath,
                         int facePx, bool firstFrameOnly)
    : folder_(std::move(folder)),
      kind_(std::move(kind)),
      faceKey_(CacheKey(kCacheKeySeed,
                        FaceStamp(facePath) + "/" + std::to_string(facePx) + "/" + MakerStamp())),
      firstFrameOnly_(firstFrameOnly) {}

RasterCache::~RasterCache() {
  while (!waiting_.empty()) WriteOne();
}

void RasterCache::BeginFrame() {
  ++frames_;
  WriteOne();
}

void RasterCache::WriteOne() {
  if (!waiting_.empty()) {
    KeepCacheFile(waiting_.front().path, waiting_.front().bytes);
    waiting_.pop_front();
  }
  // Once, even when the first frame drew nothing of this kind: its old files would be read
  // at every start.
  if (waiting_.empty() && firstFrameOnly_ && !othersForgotten_ && !InFirstFrame() &&
      !folder_.empty()) {
    ForgetCacheFilesBut(folder_, kind_, firstFramePaths_);
    firstFramePaths_.clear();
    othersForgotten_ = true;
  }
}

std::string RasterCache::PathOf(std::string_view key) const {
  return CacheFilePath(folder_, kind_, CacheKey(faceKey_, key), "argb");
}

SDL_Surface* RasterCache::Load(std::string_view key) {
  if (folder_.empty()) return nullptr;
  const std::string path = PathOf(key);
  if (firstFrameOnly_ && InFirstFrame()) firstFramePaths_.insert(path);
  if (!Files::Exists(path)) return nullptr;
  const std::optional<std::string> bytes = Files::ReadAll(path);
  if (!bytes || bytes->size() < kHeaderBytes || bytes->compare(0, 4, kMagic, 4) != 0) {
    return nullptr;
  }
  const uint32_t w = ReadU32(bytes->data() + 4), h = ReadU32(bytes->data() + 8);
  if (w == 0 || h == 0 || w > 4096 || h > 4096 ||
      bytes->size() != kHeaderBytes + size_t{w} * h * 4) {
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (uint32_t y = 0; y < h; ++y) {
    std::memcpy(static_cast<char*>(s->pixels) + y * s->pitch,
                bytes->data() + kHeaderBytes + size_t{y} * w * 4, size_t{w} * 4);
  }
  return s;
}

void RasterCache::Store(std::string_view key, const SDL_Surface& picture) {
  if (folder_.empty() || picture.format->format != SDL_PIXELFORMAT_ARGB8888) return;
  if (firstFrameOnly_ && !InFirstFrame()) return;
  const auto w = static_cast<uint32_t>(picture.w), h = static_cast<uint32_t>(picture.h);
  std::string bytes;
  bytes.reserve(kHeaderBytes + size_t{w} * h * 4);
  bytes.append(kMagic, 4);
  bytes.append(reinterpret_cast<const char*>(&w), 4).append(reinterpret_cast<const char*>(&h), 4);
  for (int y = 0; y < picture.h; ++y) {
    bytes.append(static_cast<const char*>(picture.pixels) + y * picture.pitch, size_t{w} * 4);
  }
  waiting_.push_back({PathOf(key), std::move(bytes)});
}

}  // namespace engine
