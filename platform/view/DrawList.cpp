#include "platform/view/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/view/CanvasSize.h"

namespace engine {
namespace {

// Room left around an item's rectangle for the soft rim of shapes and rounding to pixels.
constexpr float kRimPx = 2.0f;
// Changed rectangles this close are drawn as one: two passes over nearby pixels cost more
// than one over the gap between them.
constexpr float kMergeGapPx = 24.0f;

constexpr Rect kWholeCanvas{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};

// Rounded half away from zero, as std::lround does, without its call: every item of every
// frame rounds its colour and place this way. Exact in double for a float's range of use here.
int64_t Rounded(float v) {
  const double x = static_cast<double>(v);
  return static_cast<int64_t>(x < 0.0 ? x - 0.5 : x + 0.5);
}

uint8_t Channel(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(Rounded(v * 255.0f));
}

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// In eighths of a canvas pixel; what lies past a stamp's reach (or is not a number) is one.
uint64_t Quantised(float v) {
  constexpr float kReach = 1e15f;
  if (!(std::fabs(v) < kReach)) return static_cast<uint64_t>(INT64_MIN);
  return static_cast<uint64_t>(Rounded(v * 8.0f));
}

uint64_t MixRect(uint64_t h, const Rect& r) {
  h = Mix(h, Quantised(r.x) << 32 ^ Quantised(r.y));
  return Mix(h, Quantised(r.width) << 32 ^ Quantised(r.height));
}

bool Empty(const Rect& r) { return !(r.width > 0.0f) || !(r.height > 0.0f); }

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width);
  const float y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

float Area(const Rect& r) { return r.width * r.height; }

bool Near(const Rect& a, const Rect& b) {
  return a.x - kMergeGapPx < b.x + b.width && b.x - kMergeGapPx < a.x + a.width &&
         a.y - kMergeGapPx < b.y + b.height && b.y - kMergeGapPx < a.y + a.height;
}

// Grown outwards to whole canvas pixels.
Rect Whole(const Rect& r) {
  const float x0 = std::floor(r.x), y0 = std::floor(r.y);
  return {x0, y0, std::ceil(r.x + r.width) - x0, std::ceil(r.y + r.height) - y0};
}

}  // namespace

Rgba8 Rgba8::From(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void DrawList::Begin() {
  items_.clear();
  current_.clear();
  clips_.clear();
  order_ = 0;
}

void DrawList::Add(DrawItem item) {
  if (item.color.a == 0 || Empty(item.rect)) return;
  Rect reach = item.rect;
  if (item.angle != 0.0f) {
    // A turned rectangle reaches at most half its diagonal from its centre.
    const float half = 0.5f * std::hypot(item.rect.width, item.rect.height);
    reach = Rect::FromCenter(item.rect.center(), {2.0f * half, 2.0f * half});
  }
  reach = {reach.x - kRimPx, reach.y - kRimPx, reach.width + 2 * kRimPx, reach.height + 2 * kRimPx};
  item.bounds = Intersection(reach, clips_.empty() ? kWholeCanvas : clips_.back());
  if (Empty(item.bounds)) return;

  uint64_t h =
      Mix(0, static_cast<uint64_t>(item.kind) | static_cast<uint64_t>(item.blend) << 8 |
                 static_cast<uint64_t>(item.shape) << 16 | static_cast<uint64_t>(item.flipX) << 24 |
                 static_cast<uint64_t>(item.flipY) << 25);
  h = MixRect(h, item.rect);
  h = Mix(h, Quantised(item.angle));
  h = Mix(h, uint64_t{item.color.r} << 24 | uint64_t{item.color.g} << 16 |
                 uint64_t{item.color.b} << 8 | item.color.a);
  h = Mix(h, item.picture ? item.picture->serial : 0);
  if (!clips_.empty()) h = MixRect(h, clips_.back());
  item.stamp = h;
  Append(item);
}

void DrawList::AddAgain(const DrawItem& listed) {
  if (!clips_.empty()) {
    Add(listed);
    return;
  }
  Append(listed);
}

void DrawList::Append(const DrawItem& item) {
  order_ = Mix(order_, item.stamp);
  current_.push_back({item.stamp, item.bounds, item.decoration});
  items_.push_back(item);
}

void DrawList::BeginClip(Rect clip) {
  clip = Intersection(clip, clips_.empty() ? kWholeCanvas : clips_.back());
  clips_.push_back(clip);
  DrawItem item;
  item.kind = DrawKind::Clip;
  item.rect = clip;
  item.bounds = clip;
  items_.push_back(item);
}

void DrawList::EndClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  DrawItem item;
  item.kind = DrawKind::EndClip;
  items_.push_back(item);
}

void DrawList::Finish() {
  while (!clips_.empty()) EndClip();
  changedRects_.clear();
  changedBeyondDecoration_ = false;
  const auto byStamp = [](const Listed& a, const Listed& b) { return a.stamp < b.stamp; };
  std::sort(current_.begin(), current_.end(), byStamp);
  if (forgotten_) {
    changedRects_.push_back(kWholeCanvas);
    changedBeyondDecoration_ = true;
  } else {
    // Walk both sorted lists: what only one of them holds has changed.
    size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
      if (j == previous_.size() ||
          (i < current_.size() && current_[i].stamp < previous_[j].stamp)) {
        MarkChanged(current_[i++]);
      } else if (i == current_.size() || previous_[j].stamp < current_[i].stamp) {
        MarkChanged(previous_[j++]);
      } else {
        ++i, ++j;
      }
    }
    if (changedRects_.empty() && order_ != previousOrder_) {
      changedRects_.push_back(kWholeCanvas);
      changedBeyondDecoration_ = true;
    }
    float area = 0.0f;
    for (const Rect& r : changedRects_) area += Area(r);
    if (area > 0.5f * Area(kWholeCanvas)) changedRects_.assign(1, kWholeCanvas);
  }
  changed_ = !changedRects_.empty();
  forgotten_ = false;
  std::swap(current_, previous_);
  previousOrder_ = order_;
}

void DrawList::MarkChanged(const Listed& item) {
  Rect r = Intersection(Whole(item.bounds), kWholeCanvas);
  if (Empty(r)) return;
  if (!item.decoration) changedBeyondDecoration_ = true;
  // Whatever it now touches joins it, until it touches nothing more.
  for (size_t k = 0; k < changedRects_.size();) {
    if (Near(changedRects_[k], r)) {
      r = Union(r, changedRects_[k]);
      changedRects_.erase(changedRects_.begin() + static_cast<long>(k));
      k = 0;
    } else {
      ++k;
    }
  }
  changedRects_.push_back(r);
  if (changedRects_.size() <= static_cast<size_t>(kMaxChangedRects)) return;
  // Too many: the pair whose union adds the least area becomes one.
  size_t bestA = 0, bestB = 1;
  float bestGrowth = -1.0f;
  for (size_t a = 0; a < changedRects_.size(); ++a) {
    for (size_t b = a + 1; b < changedRects_.size(); ++b) {
      const Rect& ra = changedRects_[a];
      const Rect& rb = changedRects_[b];
      const float growth = Area(Union(ra, rb)) - Area(ra) - Area(rb);
      if (bestGrowth < 0.0f || growth < bestGrowth) bestGrowth = growth, bestA = a, bestB = b;
    }
  }
  const Rect merged = Union(changedRects_[bestA], changedRects_[bestB]);
  changedRects_.erase(changedRects_.begin() + static_cast<long>(bestB));
  changedRects_[bestA] = merged;
}

}  // namespace engine
