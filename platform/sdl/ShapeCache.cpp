#include "platform/sdl/ShapeCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/view/CanvasSize.h"

namespace engine {
namespace {

int32_t Eighths(float v) { return static_cast<int32_t>(std::lround(v * 8.0f)); }

uint8_t Fraction(float px) {
  return static_cast<uint8_t>(static_cast<int>((px - std::floor(px)) * 256.0f) & 255);
}

// SDL places a copy on the output pixel its canvas position lands in, truncating towards zero:
// a quarter pixel towards that pixel's inside makes it land exactly on `px`.
float CanvasAt(int px, float scale) {
  return (static_cast<float>(px) + (px >= 0 ? 0.25f : -0.75f)) / scale;
}

// A vertex at output pixel `px` moved onto a texture whose first pixel is `origin`. SDL takes
// a vertex to the whole pixel towards zero, so one left of or above the target's first pixel
// lands a pixel further in than it would on the texture, where every vertex is inside.
float OnTexture(float px, int origin) {
  if (px < 0.0f) px = std::trunc(px);
  return px - static_cast<float>(origin);
}

// Whether the shape reaches past the canvas's edge (turned, and with its soft rim).
bool PastTheCanvas(const DrawItem& item, float pixelScale) {
  const Vec2 centre = item.rect.center();
  float halfX = 0.5f * item.rect.width, halfY = 0.5f * item.rect.height;
  if (item.angle != 0.0f) halfX = halfY = std::hypot(halfX, halfY);
  const float rim = 2.0f / pixelScale;
  return centre.x - halfX - rim < 0.0f || centre.y - halfY - rim < 0.0f ||
         centre.x + halfX + rim > kCanvasWidth || centre.y + halfY + rim > kCanvasHeight;
}

}  // namespace

size_t ShapeCache::KeyHash::operator()(const Key& k) const {
  uint64_t h =
      k.shape | uint64_t{k.fractionX} << 8 | uint64_t{k.fractionY} << 16 | uint64_t{k.atEdge} << 24;
  for (const uint64_t v : {uint64_t(uint32_t(k.width)), uint64_t(uint32_t(k.height)),
                           uint64_t(uint32_t(k.angle)), uint64_t{k.scaleBits}, uint64_t{k.color}}) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  }
  return static_cast<size_t>(h);
}

ShapeCache::ShapeCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), budgetBytes_(budgetBytes) {}

ShapeCache::~ShapeCache() { Clear(); }

void ShapeCache::BeginFrame() {
  ++frame_;
  // Least recently used last: the idle ones are at the back.
  while (!entries_.empty() && entries_.back().lastUsedFrame + kIdleFramesKept < frame_) {
    DropLast();
  }
}

void ShapeCache::Clear() {
  for (Entry& e : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  entries_.clear();
  index_.clear();
  bytesUsed_ = 0;
}

bool ShapeCache::Draw(const DrawItem& item, float pixelScale, bool whole) {
  const float left = item.rect.x * pixelScale, top = item.rect.y * pixelScale;
  Key key;
  key.shape = static_cast<uint8_t>(item.shape);
  key.fractionX = Fraction(left);
  key.fractionY = Fraction(top);
  key.width = Eighths(item.rect.width);
  key.height = Eighths(item.rect.height);
  key.angle = Eighths(item.angle);
  // The scale's bits (memcpy: the web's standard library has no bit_cast).
  std::memcpy(&key.scaleBits, &pixelScale, sizeof key.scaleBits);
  key.color = uint32_t{item.color.r} << 24 | uint32_t{item.color.g} << 16 |
              uint32_t{item.color.b} << 8 | item.color.a;
  if (PastTheCanvas(item, pixelScale)) {
    key.atEdge = true;
    key.placeX = static_cast<int32_t>(std::floor(left));
    key.placeY = static_cast<int32_t>(std::floor(top));
  }
  auto found = index_.find(key);
  if (found == index_.end()) {
    entries_.emplace_front();
    entries_.front().key = key;
    found = index_.emplace(key, entries_.begin()).first;
  } else {
    entries_.splice(entries_.begin(), entries_, found->second);
  }
  // The front entry stays through evictions.
  Entry& entry = entries_.front();
  // Frames count, not draws: a row of equal bars is one shape drawn in one frame.
  const bool newFrame = entry.lastUsedFrame != frame_ || entry.draws == 0;
  entry.lastUsedFrame = frame_;
  if (!entry.texture) {
    if (newFrame && !whole) ++entry.draws;
    if (entry.settled || entry.draws < kDrawsBeforeTexture) {
      EvictPastBudget();
      return false;
    }
    Fill(entry, item, pixelScale);
    EvictPastBudget();
    if (!entry.texture) return false;
  }
  const int x = static_cast<int>(std::floor(left)) + entry.offsetX;
  const int y = static_cast<int>(std::floor(top)) + entry.offsetY;
  const SDL_FRect dst{CanvasAt(x, pixelScale), CanvasAt(y, pixelScale),
                      (entry.width + 0.5f) / pixelScale, (entry.height + 0.5f) / pixelScale};
  SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst);
  return true;
}

void ShapeCache::Fill(Entry& entry, const DrawItem& item, float pixelScale) {
  const Key& key = entry.key;
  // Made or not, this shape is settled: a failure is not tried again each frame.
  entry.settled = true;
  mesh_.Build(item, pixelScale, {item.color.r, item.color.g, item.color.b, item.color.a});
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (SDL_Vertex& v : mesh_.vertices) {
    v.position.x *= pixelScale;
    v.position.y *= pixelScale;
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  int originX = static_cast<int>(std::floor(x0)) - 1;
  int originY = static_cast<int>(std::floor(y0)) - 1;
  int endX = static_cast<int>(std::ceil(x1)) + 2;
  int endY = static_cast<int>(std::ceil(y1)) + 2;
  if (key.atEdge) {
    // Only what shows: a hill wider than the view keeps the view's part.
    originX = std::max(originX, 0), originY = std::max(originY, 0);
    endX = std::min(endX, static_cast<int>(std::ceil(kCanvasWidth * pixelScale)));
    endY = std::min(endY, static_cast<int>(std::ceil(kCanvasHeight * pixelScale)));
  }
  entry.width = std::max(1, endX - originX);
  entry.height = std::max(1, endY - originY);
  entry.offsetX = originX - static_cast<int>(std::floor(item.rect.x * pixelScale));
  entry.offsetY = originY - static_cast<int>(std::floor(item.rect.y * pixelScale));
  entry.bytes = static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4;
  if (entry.bytes <= budgetBytes_ / 4) {
    // Filled in place through a renderer of its own, so that the frame being drawn keeps its
    // target and clip, and no second copy of the pixels is made.
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, entry.width, entry.height);
    void* pixels = nullptr;
    int pitch = 0;
    if (entry.texture && SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) == 0) {
      std::memset(pixels, 0, static_cast<size_t>(pitch) * static_cast<size_t>(entry.height));
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
          pixels, entry.width, entry.height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
      SDL_Renderer* filler = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
      if (filler) {
        for (SDL_Vertex& v : mesh_.vertices) {
          v.position.x = OnTexture(v.position.x, originX);
          v.position.y = OnTexture(v.position.y, originY);
        }
        SDL_SetRenderDrawBlendMode(filler, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(filler, nullptr, mesh_.vertices.data(),
                           static_cast<int>(mesh_.vertices.size()), mesh_.indices.data(),
                           static_cast<int>(mesh_.indices.size()));
        SDL_RenderPresent(filler);
        SDL_DestroyRenderer(filler);
      }
      if (surface) SDL_FreeSurface(surface);
      SDL_UnlockTexture(entry.texture);
      if (!filler) SDL_DestroyTexture(entry.texture), entry.texture = nullptr;
    } else if (entry.texture) {
      SDL_DestroyTexture(entry.texture);
      entry.texture = nullptr;
    }
  }
  if (entry.texture) {
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    ++texturesCreated_;
    bytesUsed_ += entry.bytes;
  } else {
    entry.bytes = 0;
  }
}

void ShapeCache::EvictPastBudget() {
  // The newest entry stays: it is about to be drawn.
  while ((bytesUsed_ > budgetBytes_ || entries_.size() > kMaxEntries) && entries_.size() > 1) {
    DropLast();
  }
}

void ShapeCache::DropLast() {
  Entry& last = entries_.back();
  if (last.texture) SDL_DestroyTexture(last.texture);
  bytesUsed_ -= last.bytes;
  index_.erase(last.key);
  entries_.pop_back();
}

}  // namespace engine
