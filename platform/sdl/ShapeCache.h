#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "platform/sdl/ShapeMesh.h"
#include "platform/view/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Filled shapes (rounded panels, discs, turned rectangles) rasterised once into a texture and
// copied in their place: the software renderer's way to draw them.
//
// SDL's software renderer fills every blended triangle through a scratch surface the size of
// the triangle's bounding box, and a shape's triangles fan out from its centre, so a shape
// drawn directly costs many times its own area (a 480 x 100 pixel panel about 0.9 ms, five
// times what a label of that size costs). Here a shape is filled once, unblended, into a
// texture covering its pixels on the target, and each draw after that is one blended copy. The
// texture is filled with the very triangles the item would be drawn with, moved by whole output
// pixels, and copied through the blend SDL uses for the scratch surface, so the copy lays down
// exactly the pixels a direct fill does. (Tinting a white texture instead would let shapes of
// any colour share one, but the tinted blend rounds differently, by up to two units a layer.)
//
// Keyed by what sets the pixels: the kind of shape, its size, turn and colour, the output's
// scale and where the shape falls within an output pixel; not by its whole-pixel place, so a
// board's equal tiles share one texture (a shape reaching past the canvas's edge keeps only its
// part on the canvas, and is keyed by its place too).
//
// Memory goes to the shapes a scene draws again and again (a panel behind a fading title, hills
// behind a breathing pet, a board's tiles), not to every shape of a first frame: a shape gets
// its texture in the third partial redraw that draws it, loses it once idle for a while, and
// textures are kept least recently used first out past a budget of texture bytes; a shape
// larger than a quarter of the budget is left to be drawn directly. Tied to one renderer, which
// outlives it; main thread only.
class ShapeCache {
 public:
  static constexpr size_t kDefaultBudgetBytes = size_t{4} << 20;
  // Shapes remembered at most, those drawn directly included.
  static constexpr size_t kMaxEntries = 512;
  // The frame drawing a shape in which its texture is made: the third partial redraw it is
  // drawn in (an idle shape's count is forgotten).
  static constexpr int kDrawsBeforeTexture = 3;
  // A texture not drawn in this many frames (drawn or not) is freed: a shape under the steady
  // layer or away from what changes is not drawn again, and needs no memory kept for it. Two
  // seconds of busy frames: a shape drawn again every hop of a playing pet (a strip the pet's
  // place touches, every 0.7 s) or every tick of a countdown keeps its texture, where half a
  // second made it anew at each hop, each time at a hundred of its copies' cost.
  static constexpr uint64_t kIdleFramesKept = 120;

  explicit ShapeCache(SDL_Renderer* renderer, size_t budgetBytes = kDefaultBudgetBytes);
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // Copies the shape item from its texture at `pixelScale` output pixels per canvas pixel,
  // making the texture once the shape has been asked for often enough. False when it has no
  // texture (not yet, too large for the cache, or SDL failed): the caller draws it directly.
  // A draw in a whole redraw (`whole`) does not count towards a texture: a scene's first
  // frames are drawn whole, and every shape would get one.
  bool Draw(const DrawItem& item, float pixelScale, bool whole = false);
  // Once per frame, before its shapes are drawn: frees the textures that stayed idle.
  void BeginFrame();
  // Frees every texture (a lost renderer); they are made again when next drawn.
  void Clear();

  int texturesCreated() const { return texturesCreated_; }
  size_t bytesUsed() const { return bytesUsed_; }

 private:
  struct Key {
    uint8_t shape = 0;
    uint8_t fractionX = 0;  // where the shape's left edge falls within an output pixel, in 256ths
    uint8_t fractionY = 0;
    int32_t width = 0;  // canvas pixels, in eighths
    int32_t height = 0;
    int32_t angle = 0;  // degrees, in eighths
    uint32_t scaleBits = 0;
    uint32_t color = 0;  // RGBA
    // A shape reaching past the canvas keeps only its part on it, so its place counts too.
    bool atEdge = false;
    int32_t placeX = 0;  // the rect's top left, whole output pixels
    int32_t placeY = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    SDL_Texture* texture = nullptr;  // nullptr: the shape was too large or failed
    // The texture's top left, in output pixels from the item's rect's top left rounded down.
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;
    int height = 0;
    size_t bytes = 0;
    uint64_t lastUsedFrame = 0;
    // Frames it was drawn in while it had no texture; settled: none is to be made (too large,
    // SDL failed).
    int draws = 0;
    bool settled = false;
  };

  // Makes the entry's texture, unless the shape is too large or SDL fails.
  void Fill(Entry& entry, const DrawItem& item, float pixelScale);
  void EvictPastBudget();
  void DropLast();

  SDL_Renderer* renderer_;
  size_t budgetBytes_;
  ShapeMesh mesh_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  size_t bytesUsed_ = 0;
  int texturesCreated_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine
