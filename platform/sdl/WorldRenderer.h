#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/view/DrawList.h"
#include "platform/view/SceneDrawer.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Texture;

namespace engine {

class GlyphCache;
class LabelTint;
class ShapeCache;
class TranslucentFill;
class World;

// Draws the world on SDL: the view lists the frame (SceneDrawer into a DrawList), this draws
// that list and nothing else. Drawing is in canvas pixels through SDL's logical size, so any
// target size works; labels and emoji come from the GlyphCache at the target's pixel size.
//
// Partial redraw. A frame identical to the last one drawn need not be drawn at all
// (changed()). Otherwise, on the software renderer, only the list's changed rectangles are
// drawn again: each is set as SDL's clip rectangle and every item touching it is drawn,
// bottom first, so the pixels inside come out as a whole redraw would make them. What the
// window last showed stays in its surface; presentRects() then says which window pixels to send
// to the screen (SDL_UpdateWindowSurfaceRects). An accelerated renderer's back buffer is not
// kept between presents, and there a whole redraw is cheap: it always draws everything, the
// same way with one clip rectangle, the canvas. A change of the target's size, a lost renderer
// or a caller's asking (an exposed window) draws everything too.
//
// The steady layer. The items at the bottom of the list that stayed the same over several
// drawn frames (a room's walls and floor, the runner's sky and hills, a board's background) are
// drawn once into a texture at the target's pixel size and copied in their place: a changed
// rectangle then costs one copy and the items above the layer. When a few of the layer's items
// change in place (a cloud drifting behind a board, the board's pieces swapped), the layer is
// drawn again inside those of the frame's changed rectangles that they reach, where they were
// or are (not where a sprite above the layer moved); any other change to its items drops it
// (it is made again once the bottom is steady again), and so does a new size.
//
// A scrolling picture. When the camera moves, every world item it does not carry moves on the
// screen: the runner's ground (a band the view's width, from the platforms' tops down) changes
// as a whole every frame, and its old and new places are one rectangle. The soil's inside looks
// the same from frame to frame, but what changes is spread across the whole band (stones,
// flowers, coins, the edges of platforms and gaps), and the sky and hills the camera carries
// show through the gaps, so the band is drawn again rather than the last picture shifted: a
// shift would still need everything in and under the gaps drawn again. It is made
// cheap instead: the steady layer (sky, sun, hills) is kept in the target's own pixel format
// and copied under it a row at a time, the soil goes down as opaque fills in narrow columns,
// and the rest are 1:1 copies (the band about 0.2 ms a frame at 540 x 960).
//
// Filled shapes. In software, rounded panels, discs and turned rectangles are copied from
// textures made once (ShapeCache): SDL fills triangles there at many times their area. Labels
// in an opaque tint are tinted into a scratch texture and laid on unmodulated (LabelTint):
// SDL's modulated copy is its slowest. Translucent plain rectangles (a shade under an end panel)
// are tiles of their colour blitted at their alpha (TranslucentFill): SDL's blended fill takes
// twice as long.
//
// Tied to one renderer and glyph cache, both outliving it; main thread only.
class WorldRenderer {
 public:
  WorldRenderer(SDL_Renderer* renderer, GlyphCache& glyphs);
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  // Reads the world into this frame's draw list.
  void Collect(const World& world);
  const DrawList& list() const { return list_; }
  // Whether the last collected frame looks different from the one before it.
  bool changed() const { return list_.changed(); }
  // Whether more than its decorations changed (DrawList::changedBeyondDecoration).
  bool changedBeyondDecoration() const { return list_.changedBeyondDecoration(); }
  // How far the fastest world sprite moved between the last two collected frames, canvas px:
  // of the game's own sprites, and of the decorations (SceneDrawer).
  float largestMove() const { return drawer_.largestMove(); }
  float largestDecorationMove() const { return drawer_.largestDecorationMove(); }
  // Draws the collected list onto the renderer's target (without presenting it): the changed
  // rectangles only, or everything when `whole` or this renderer cannot keep a picture.
  void Render(bool whole = false);
  void Draw(const World& world) {
    Collect(world);
    Render(true);
  }
  // After Render: the target's pixels it drew, for presenting only those; empty when it drew
  // the whole target.
  const std::vector<SDL_Rect>& presentRects() const { return presentRects_; }
  // How many items at the list's bottom the steady layer holds (0: none).
  size_t layerItems() const { return layer_ ? layerStamps_.size() : 0; }
  // Forgets what the target shows (a lost renderer): the next frame is drawn whole.
  void ReleaseTextures();

 private:
  // Draws the list's items from `from` up to `to`, inside `clip` (canvas pixels).
  void DrawItems(size_t from, size_t to, const SDL_Rect& clip);
  void DrawOne(const engine::DrawItem& item);
  // How many items at the list's bottom have the stamps `stamps` begins with.
  size_t LeadingItemsMatching(const std::vector<uint64_t>& stamps) const;
  // Drops the layer when an item in it changed; makes one of the steady bottom items.
  void KeepLayer();
  // Draws the layer again inside the changed rectangles when only a few of its items changed in
  // place; false (the layer untouched) for any other change.
  bool PatchLayer();
  void BuildLayer(size_t count);
  void DropLayer();
  // Draws an opaque rectangle (canvas pixels) in the draw colour already set.
  void FillOpaque(const SDL_FRect& r);
  // Draws a translucent rectangle (canvas pixels), blended.
  void FillBlended(const SDL_FRect& r, Rgba8 color);
  void DrawShape(const engine::DrawItem& item);
  // Software only: a label in an opaque tint, copied from its tinted copy (LabelTint); false
  // when it is drawn the usual way, modulated.
  bool DrawTintedLabel(const engine::DrawItem& item);

  SDL_Renderer* renderer_;
  GlyphCache& glyphs_;
  // Software only: filled shapes copied from textures (ShapeCache).
  std::unique_ptr<ShapeCache> shapes_;
  // Software only: labels in opaque tints laid on unmodulated (LabelTint).
  std::unique_ptr<LabelTint> tint_;
  // Software only: translucent plain rectangles laid on as tiles (TranslucentFill).
  std::unique_ptr<TranslucentFill> translucent_;
  // Whether the items being drawn cover the whole target (a whole redraw, the steady layer).
  bool drawingWhole_ = true;
  SceneDrawer drawer_;
  DrawList list_;
  bool software_ = false;
  // Whether the target shows black bars beside the canvas.
  bool bars_ = true;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  int drawnWidth_ = -1;
  int drawnHeight_ = -1;
  std::vector<SDL_Rect> presentRects_;
  // The steady layer: the bottom `layerStamps_.size()` items drawn once into a texture at the
  // target's pixel size, copied in their place while they stay as they are.
  static constexpr size_t kMinLayerItems = 3;
  static constexpr int kSteadyFramesForLayer = 8;
  // More of the layer's items changing in one frame than this drops it rather than patching.
  static constexpr size_t kMaxPatchedItems = 16;
  SDL_Texture* layer_ = nullptr;
  std::vector<uint64_t> layerStamps_;
  // The last drawn frame's items' stamps and bounds, by their places in the list.
  std::vector<uint64_t> lastStamps_;
  std::vector<Rect> lastBounds_;
  size_t steadyLength_ = 0;
  int steadyFrames_ = 0;
  // Reused from frame to frame: the clip rectangles in force, DrawShape's triangles.
  struct Scratch;
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace engine
