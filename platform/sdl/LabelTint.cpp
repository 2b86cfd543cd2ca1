/*
 * Paints white labels in a tint by writing each pixel's coverage as alpha beside the tint's
 * colour. Tint takes the coverage from a copy drawn into copy_ and read back, or from bytes stored
 * with the label's record, and returns painted_. That texture is shared, so the result must be
 * drawn before Tint is called for another label or colour.
 */
#include "platform/sdl/LabelTint.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SDL_Texture* LabelTint::Tint(SDL_Texture* white, uint32_t serial, int width, int height,
                             Rgba8 color) {
  if (width <= 0 || height <= 0) return nullptr;
  if (width > width_ || height > height_) {
    // Both scratch textures grow together, to the largest label asked for.
    width_ = std::max(width, width_);
    height_ = std::max(height, height_);
    if (copy_) SDL_DestroyTexture(copy_);
    if (painted_) SDL_DestroyTexture(painted_);
    copy_ = painted_ = nullptr;
    paintedSerial_ = 0;
  }
  if (!Fit(&painted_, SDL_TEXTUREACCESS_STREAMING, width_, height_)) return nullptr;
  // Serial 0 stands for nothing painted, so it never matches.
  if (serial != 0 && serial == paintedSerial_ && color == paintedColor_) return painted_;
  // Cleared until the painting is finished, so a failure on the way cannot leave a half-written
  // texture that matches later.
  paintedSerial_ = 0;
  Label& label = Remember(serial);
  // A fresh record has alpha 0, so a label's first tint does not count as a change.
  const bool changed = label.color.a != 0 && !(label.color == color);
  label.color = color;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  const bool kept = label.coverage.size() == pixels;

  const SDL_Rect area{0, 0, width, height};
  void* out = nullptr;
  int pitch = 0;
  if (!kept) {
    if (!Fit(&copy_, SDL_TEXTUREACCESS_TARGET, width_, height_)) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, copy_) != 0) return nullptr;
    // Without blending, the copy replaces what an earlier label left in copy_, alpha included.
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(white, 255, 255, 255);
    SDL_SetTextureAlphaMod(white, 255);
    SDL_RenderCopy(renderer_, white, nullptr, &area);
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    // Read straight into the painted texture, then painted there in place.
    const bool read =
        SDL_LockTexture(painted_, &area, &out, &pitch) == 0 &&
        SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, out, pitch) == 0;
    // Set back before the result is looked at, so the failure path restores the target too.
    SDL_SetRenderTarget(renderer_, target);
    if (!read) {
      if (out) SDL_UnlockTexture(painted_);
      return nullptr;
    }
  } else if (SDL_LockTexture(painted_, &area, &out, &pitch) != 0) {
    return nullptr;
  }

  // Orange (255, 128, 0) gives 0xFF8000; with a coverage of 0x80 the pixel becomes 0x80FF8000.
  const uint32_t tint = uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
  // A label whose tint changed is likely to change again: its coverage is kept.
  if (changed && !kept) label.coverage.resize(pixels);
  // The first tint only reads, a second, different one reads and stores, and from then on the
  // stored bytes spare the reading.
  const bool keep = label.coverage.size() == pixels;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + y * pitch);
    uint8_t* coverage = keep ? label.coverage.data() + static_cast<size_t>(y) * width : nullptr;
    if (kept) {
      for (int x = 0; x < width; ++x) row[x] = uint32_t{coverage[x]} << 24 | tint;
    } else {
      for (int x = 0; x < width; ++x) {
        if (coverage) coverage[x] = static_cast<uint8_t>(row[x] >> 24);
        row[x] = (row[x] & 0xFF000000u) | tint;
      }
    }
  }
  SDL_UnlockTexture(painted_);
  paintedSerial_ = serial;
  paintedColor_ = color;
  ++paints_;
  return painted_;
}

bool LabelTint::keepsCoverage(uint32_t serial) const {
  return std::any_of(labels_.begin(), labels_.end(), [serial](const Label& l) {
    return l.serial == serial && !l.coverage.empty();
  });
}

void LabelTint::Clear() {
  if (copy_) SDL_DestroyTexture(copy_);
  if (painted_) SDL_DestroyTexture(painted_);
  copy_ = painted_ = nullptr;
  width_ = height_ = 0;
  paintedSerial_ = 0;
  labels_.clear();
}

// The reference holds only until the next call, which may move the records or reuse this one.
LabelTint::Label& LabelTint::Remember(uint32_t serial) {
  ++uses_;
  auto it = std::find_if(labels_.begin(), labels_.end(),
                         [serial](const Label& l) { return l.serial == serial; });
  if (it == labels_.end()) {
    if (labels_.size() < kRemembered) {
      it = labels_.insert(labels_.end(), Label{});
    } else {
      // The least recently tinted gives its place.
      it = std::min_element(labels_.begin(), labels_.end(),
                            [](const Label& a, const Label& b) { return a.lastUse < b.lastUse; });
      *it = Label{};
    }
    it->serial = serial;
  }
  it->lastUse = uses_;
  return *it;
}

// An existing texture is taken as large enough: Tint destroys both whenever the size grows.
bool LabelTint::Fit(SDL_Texture** texture, int access, int width, int height) {
  if (*texture) return true;
  *texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height);
  if (!*texture) return false;
  SDL_SetTextureBlendMode(*texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(*texture, SDL_ScaleModeNearest);
  return true;
}

}  // namespace engine
