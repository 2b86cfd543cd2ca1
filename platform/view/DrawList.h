#pragma once

#include <cstdint>
#include <vector>

#include "platform/view/Color.h"
#include "platform/view/Picture.h"
#include "platform/view/Rect.h"
#include "platform/view/Sprite.h"

namespace engine {

// A colour in 8-bit channels, as it reaches the screen.
struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  static Rgba8 From(Color c);
  constexpr bool operator==(const Rgba8&) const = default;
};

enum class DrawKind : uint8_t {
  Fill,    // a plain rectangle of `color`
  Shape,   // a filled shape (rectangle, rounded rectangle, disc), turned by `angle`
  Sprite,  // `picture` (an emoji or a glow) scaled into `rect`, tinted, turned, mirrored
  Label,   // `picture` (white text) copied into `rect`, tinted by `color`
  Clip,    // items up to the next EndClip draw only inside `rect`
  EndClip,
};

// How an item meets what is under it.
enum class DrawBlend : uint8_t { Blend, Multiply, Add };

// One thing to draw, in canvas pixels (1080 x 1920, y down). Plain data: the backend draws it
// without looking at the scene again.
struct DrawItem {
  DrawKind kind = DrawKind::Fill;
  DrawBlend blend = DrawBlend::Blend;
  SpriteShape shape = SpriteShape::Rect;
  bool flipX = false;
  bool flipY = false;
  // Only decorates the scene (a sprite marked SpriteRenderer::decoration): its change alone
  // leaves the game's own picture as it was (changedBeyondDecoration).
  bool decoration = false;
  Rect rect{};
  // Degrees clockwise on screen, about the centre of rect.
  float angle = 0.0f;
  Rgba8 color{};
  const Picture* picture = nullptr;
  // Set by DrawList::Add. What the item can touch on the canvas: rect grown by its turn and
  // its soft rim, cut by the clip it is drawn in.
  Rect bounds{};
  // Set by DrawList::Add. Equal stamps: the item draws the same pixels (its look, place and
  // clip hashed together).
  uint64_t stamp = 0;
};

// A frame's draw items, bottom first, and what changed since the frame listed before it.
//
// Change detection: every item has a stamp; a frame's stamps are compared with the last
// frame's as multisets, and the bounds of each item found in one frame and not in the other
// are the changed area (a moved sprite gives its old and new place). Two frames with the same
// items in another order are wholly changed. The changed area is kept as a few rectangles,
// merged when they overlap or there are too many; past half the canvas it is the whole canvas.
// The same walk tells whether anything but decorations changed, so the loop can pace a frame in
// which only the pet hops beside a board without a second look at the list.
//
// Reused frame after frame: a steady frame allocates nothing. Main thread only.
class DrawList {
 public:
  // Most changed rectangles kept before the closest ones merge.
  static constexpr int kMaxChangedRects = 6;

  // Starts a new frame's list; the one before is kept for the comparison.
  void Begin();
  // Adds an item (dropped when it cannot show: clear, empty or off the canvas).
  void Add(DrawItem item);
  // Adds again an item this list added in an earlier frame (a copy of it from items(), its
  // bounds and stamp set), as Add would, without working its reach and stamp out anew; inside
  // a clip it is added as Add adds it.
  void AddAgain(const DrawItem& listed);
  void BeginClip(Rect clip);
  void EndClip();
  // Ends the frame: compares it with the one before.
  void Finish();

  const std::vector<DrawItem>& items() const { return items_; }
  // Whether this frame looks different from the one before.
  bool changed() const { return changed_; }
  // Whether an item other than a decoration changed (appeared, went, or changed its look or
  // place), or the items' order did, or the frame before was forgotten.
  bool changedBeyondDecoration() const { return changedBeyondDecoration_; }
  // Where it differs (canvas pixels, whole, inside the canvas); empty when unchanged.
  const std::vector<Rect>& changedRects() const { return changedRects_; }
  // Forgets the frame before, so that the next frame is wholly changed.
  void Invalidate() { previous_.clear(), previousOrder_ = 0, forgotten_ = true; }

 private:
  // What the comparison keeps of an item.
  struct Listed {
    uint64_t stamp = 0;
    Rect bounds{};
    bool decoration = false;
  };
  // Lists an item whose bounds and stamp are set.
  void Append(const DrawItem& item);
  void MarkChanged(const Listed& item);

  std::vector<DrawItem> items_;
  // This frame's and the last frame's items, sorted by stamp at Finish.
  std::vector<Listed> current_;
  std::vector<Listed> previous_;
  uint64_t order_ = 0;
  uint64_t previousOrder_ = 0;
  std::vector<Rect> clips_;
  std::vector<Rect> changedRects_;
  bool changed_ = true;
  bool changedBeyondDecoration_ = true;
  bool forgotten_ = true;
};

}  // namespace engine
