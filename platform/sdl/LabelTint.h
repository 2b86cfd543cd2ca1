#pragma once

#include <cstdint>
#include <vector>

#include "platform/view/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// White labels tinted for the software renderer. SDL tints a copy by colour modulation through
// its generic per-pixel blitter, which costs several times a plain blended copy, over every
// pixel of the label's box: the start menu's title, whose colour fades from frame to frame,
// was half of what its frames cost to draw. Here the label is painted in its tint into a
// texture of ours, its ink's coverage as alpha (the label is white, so a modulated copy would
// put down that colour too), and laid on with a plain blend, SDL's fast path. That blend rounds
// by a unit or so differently from the modulated one, the same way for every such label, in a
// whole redraw as in a partial one. Only opaque tints take this way: SDL has no fast path for a
// label whose coverage is modulated too.
//
// The coverage is read back from the label's texture (a copy into a target texture), and kept
// for the few labels whose tint changes from one draw to the next (a fading title), so that
// those are only painted again. The label last painted, in its tint, is handed back as it is
// when asked for again: a label beside something that keeps changing (a hint bobbing under an
// end panel) is drawn again in each of its frames, without reading or painting anything. Two
// scratch textures, as large as the largest label tinted so far. Tied to one renderer, which
// outlives it; main thread only.
class LabelTint {
 public:
  // Labels whose last tint is remembered; those whose tint changed keep their coverage.
  static constexpr size_t kRemembered = 8;

  explicit LabelTint(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~LabelTint() { Clear(); }
  LabelTint(const LabelTint&) = delete;
  LabelTint& operator=(const LabelTint&) = delete;

  // Whether a label drawn in `color` is tinted here: opaque and not white (white needs none).
  static bool Takes(Rgba8 color) { return color.a == 255 && !(color == Rgba8{}); }
  // The white label `white` (its picture's serial, width x height pixels) painted in `color`
  // into the top left of the returned texture, to be copied blended and unmodulated; nullptr
  // when SDL fails. Reading the coverage draws into a target texture and sets the renderer's
  // target back after; a texture target comes back without its scale and clip rectangle,
  // which the caller sets again.
  SDL_Texture* Tint(SDL_Texture* white, uint32_t serial, int width, int height, Rgba8 color);
  // Whether the label `serial`'s coverage is kept (what tests watch).
  bool keepsCoverage(uint32_t serial) const;
  // Labels painted so far (what tests watch).
  int paints() const { return paints_; }
  // Frees the textures and what is kept (a lost renderer); made again when next needed.
  void Clear();

 private:
  struct Label {
    uint32_t serial = 0;
    // Clear until first tinted (no tint taken here is).
    Rgba8 color{0, 0, 0, 0};
    uint64_t lastUse = 0;
    // Empty until its tint changes.
    std::vector<uint8_t> coverage;
  };
  Label& Remember(uint32_t serial);
  bool Fit(SDL_Texture** texture, int access, int width, int height);

  SDL_Renderer* renderer_;
  // The label copied as it is, to read its coverage back.
  SDL_Texture* copy_ = nullptr;
  // The label painted in its tint.
  SDL_Texture* painted_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  // What painted_ holds: the label and tint it was last painted with (none: 0).
  uint32_t paintedSerial_ = 0;
  Rgba8 paintedColor_{};
  int paints_ = 0;
  std::vector<Label> labels_;
  uint64_t uses_ = 0;
};

}  // namespace engine
