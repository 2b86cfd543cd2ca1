#pragma once

#include <cstdint>
#include <string_view>

#include "platform/view/Text.h"

namespace engine {

// A raster the drawing backend made (a label, an emoji, a light's glow), as the view sees it:
// its size in output pixels and a serial that no other raster ever had. What is behind it
// (a texture) only the backend knows.
struct Picture {
  int width = 0;
  int height = 0;
  uint32_t serial = 0;
};

// What the view asks the drawing backend for while it lists a frame. A picture handed out
// stays valid until the backend's next frame begins; nullptr when it cannot be drawn.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // Output pixels per canvas pixel (1 for a 1080 x 1920 target).
  virtual float pixelScale() const = 0;
  // A label in white, to be tinted by its item's colour: lines `lineHeight` canvas pixels high,
  // wrapped to wrapWidth canvas pixels when > 0, cropped to its ink (see GlyphCache::Label).
  virtual const Picture* Label(std::string_view text, float lineHeight, bool bold,
                               TextAlignment alignment, float wrapWidth) = 0;
  // The emoji's width over its height, for fitting it into a rectangle; 0 when it cannot be
  // drawn. Asking costs no picture: a sprite drawn 1:1 needs only its proportions and
  // SizedEmoji().
  virtual float EmojiAspect(std::string_view emoji) = 0;
  // One emoji at the face's own size, for drawing scaled.
  virtual const Picture* Emoji(std::string_view emoji) = 0;
  // The emoji at exactly width x height output pixels, for a 1:1 copy; may be nullptr for a
  // size that is not settled (Emoji() then stands in).
  virtual const Picture* SizedEmoji(std::string_view emoji, int width, int height, bool flipX) = 0;
  // A white disc fading to nothing at its rim: every point light, tinted and scaled.
  virtual const Picture* Glow() = 0;

  // Keeping a picture without asking for it again, for a lister that lists an unchanged
  // sprite as it did in the frame before (SceneDrawer). Grows whenever pictures are freed:
  // while it stays as it was, every picture handed out since is still valid.
  virtual uint64_t picturesFreed() const = 0;
  // Marks a SizedEmoji picture, handed out while picturesFreed() stood where it stands now, as
  // drawn in this frame, as asking for it again would: it then stays valid for this frame.
  virtual void KeepSizedEmoji(const Picture& picture) = 0;
};

}  // namespace engine
