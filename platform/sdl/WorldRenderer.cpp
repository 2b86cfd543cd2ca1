#include "platform/sdl/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/LabelTint.h"
#include "platform/sdl/ShapeCache.h"
#include "platform/sdl/ShapeMesh.h"
#include "platform/sdl/TranslucentFill.h"
#include "platform/view/CanvasSize.h"

namespace engine {
namespace {

// SDL's software renderer fills rows of 64 bytes or more with streaming stores, which go past
// the cache: every copy drawn after the background then reads the picture back from memory,
// measured to double the cost of a busy frame. Narrower rows are stored plainly, so a large
// opaque fill goes down in columns this many output pixels wide.
constexpr int kFillColumnPx = 15;

SDL_FRect ToFRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// The clip rectangle (canvas pixels) that draws `area` and `margin` canvas pixels around it.
SDL_Rect ClipAround(const Rect& area, int margin) {
  return {static_cast<int>(area.x) - margin, static_cast<int>(area.y) - margin,
          static_cast<int>(area.width) + 2 * margin, static_cast<int>(area.height) + 2 * margin};
}

// SDL places a clip rectangle on whole output pixels from its canvas one; this margin of canvas
// pixels makes sure it covers every output pixel an area touches.
int ClipMargin(float scale) { return static_cast<int>(std::ceil(1.0f / scale)) + 1; }

bool Contains(const std::vector<uint64_t>& stamps, uint64_t stamp) {
  return std::find(stamps.begin(), stamps.end(), stamp) != stamps.end();
}

bool Listed(const std::vector<DrawItem>& items, uint64_t stamp) {
  return std::any_of(items.begin(), items.end(),
                     [stamp](const DrawItem& item) { return item.stamp == stamp; });
}

bool Overlap(const Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.width && a.y < b.y + b.h && b.y < a.y + a.height;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

// The window's pixel format, in which what is copied onto it needs no conversion.
Uint32 TargetFormat(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  return window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_RGB888};
}

SDL_BlendMode ToSdl(DrawBlend blend) {
  switch (blend) {
    case DrawBlend::Blend: return SDL_BLENDMODE_BLEND;
    case DrawBlend::Multiply: return SDL_BLENDMODE_MOD;
    case DrawBlend::Add: return SDL_BLENDMODE_ADD;
  }
  return SDL_BLENDMODE_BLEND;
}

// An opaque rectangle in canvas pixels, drawn in narrow columns covering exactly the output
// pixels SDL would cover in one go (it truncates the scaled position and size).
void FillInColumns(SDL_Renderer* renderer, const SDL_FRect& r) {
  float scaleX = 1.0f;
  SDL_RenderGetScale(renderer, &scaleX, nullptr);
  const int start = static_cast<int>(r.x * scaleX);
  const int end = start + std::max(1, static_cast<int>(r.w * scaleX));
  for (int x = std::max(0, start); x < end; x += kFillColumnPx) {
    const int width = std::min(kFillColumnPx, end - x);
    // A quarter and a half pixel over, so that SDL's truncation lands on x and width.
    const SDL_FRect column{(x + 0.25f) / scaleX, r.y, (width + 0.5f) / scaleX, r.h};
    SDL_RenderFillRectF(renderer, &column);
  }
}

}  // namespace

struct WorldRenderer::Scratch {
  std::vector<SDL_Rect> clips;
  // The steady layer's changed items' places, old and new, while it is patched.
  std::vector<Rect> moved;
  ShapeMesh mesh;
};

WorldRenderer::WorldRenderer(SDL_Renderer* renderer, GlyphCache& glyphs)
    : renderer_(renderer), glyphs_(glyphs), scratch_(std::make_unique<Scratch>()) {
  SDL_RendererInfo info{};
  software_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // An accelerated renderer fills triangles and tints at no cost worth a texture.
  if (software_) {
    shapes_ = std::make_unique<ShapeCache>(renderer_);
    tint_ = std::make_unique<LabelTint>(renderer_);
    translucent_ = std::make_unique<TranslucentFill>(renderer_, TargetFormat(renderer_));
  }
}

WorldRenderer::~WorldRenderer() { DropLayer(); }

void WorldRenderer::ReleaseTextures() {
  list_.Invalidate();
  if (shapes_) shapes_->Clear();
  if (tint_) tint_->Clear();
  if (translucent_) translucent_->Clear();
  // A lost renderer took the layer's pixels with it.
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  layerStamps_.clear();
  steadyFrames_ = 0;
}

void WorldRenderer::Collect(const World& /*world*/) {
  glyphs_.BeginFrame();
  if (shapes_) shapes_->BeginFrame();
  outputWidth_ = static_cast<int>(kCanvasWidth);
  outputHeight_ = static_cast<int>(kCanvasHeight);
  SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  const float scale =
      std::max(0.01f, std::min(outputWidth_ / kCanvasWidth, outputHeight_ / kCanvasHeight));
  glyphs_.SetPixelScale(scale);
  bars_ = std::fabs(outputWidth_ - kCanvasWidth * scale) >= 0.5f ||
          std::fabs(outputHeight_ - kCanvasHeight * scale) >= 0.5f;
  drawer_.Collect(glyphs_, list_);
}

void WorldRenderer::Render(bool whole) {
  const float scale = glyphs_.pixelScale();
  if (outputWidth_ != drawnWidth_ || outputHeight_ != drawnHeight_) {
    whole = true;
    DropLayer();
  }
  whole = whole || !software_;
  drawnWidth_ = outputWidth_;
  drawnHeight_ = outputHeight_;
  presentRects_.clear();
  KeepLayer();
  // After the layer, which may be built in this frame and is drawn whole.
  drawingWhole_ = whole;
  static const std::vector<Rect> kCanvas{{0.0f, 0.0f, kCanvasWidth, kCanvasHeight}};
  const std::vector<Rect>& areas = whole ? kCanvas : list_.changedRects();
  // The background covers the canvas; clearing the whole target as well costs a second full
  // fill, so it is done only when the window's shape leaves bars beside the canvas.
  if (whole && bars_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  const int margin = whole ? 0 : ClipMargin(scale);
  const SDL_FRect canvas{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
  for (const Rect& area : areas) {
    const SDL_Rect clip = ClipAround(area, margin);
    if (layer_) {
      SDL_RenderSetClipRect(renderer_, &clip);
      SDL_RenderCopyF(renderer_, layer_, nullptr, &canvas);
    }
    DrawItems(layer_ ? layerStamps_.size() : 0, list_.items().size(), clip);
    if (whole) continue;
    // The output pixels of the area, a pixel over on each side, inside the target.
    const float offsetX = viewport.x * scale, offsetY = viewport.y * scale;
    const int x0 = std::max(0, static_cast<int>(std::floor(offsetX + area.x * scale)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(offsetY + area.y * scale)) - 1);
    const int x1 = std::min(
        outputWidth_, static_cast<int>(std::ceil(offsetX + (area.x + area.width) * scale)) + 1);
    const int y1 = std::min(
        outputHeight_, static_cast<int>(std::ceil(offsetY + (area.y + area.height) * scale)) + 1);
    if (x1 > x0 && y1 > y0) presentRects_.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void WorldRenderer::DrawItems(size_t from, size_t to, const SDL_Rect& clip) {
  std::vector<SDL_Rect>& clips = scratch_->clips;
  clips.assign(1, clip);
  SDL_RenderSetClipRect(renderer_, &clip);
  const std::vector<engine::DrawItem>& items = list_.items();
  for (size_t i = from; i < to; ++i) {
    const engine::DrawItem& item = items[i];
    if (item.kind == DrawKind::Clip) {
      const SDL_Rect inner{static_cast<int>(item.rect.x), static_cast<int>(item.rect.y),
                           static_cast<int>(item.rect.width), static_cast<int>(item.rect.height)};
      clips.push_back(Intersect(inner, clips.back()));
      SDL_RenderSetClipRect(renderer_, &clips.back());
    } else if (item.kind == DrawKind::EndClip) {
      if (clips.size() > 1) clips.pop_back();
      SDL_RenderSetClipRect(renderer_, &clips.back());
    } else if (Overlap(item.bounds, clips.back())) {
      DrawOne(item);
    }
  }
}

size_t WorldRenderer::LeadingItemsMatching(const std::vector<uint64_t>& stamps) const {
  const std::vector<engine::DrawItem>& items = list_.items();
  size_t n = 0;
  while (n < items.size() && n < stamps.size() && items[n].kind != DrawKind::Clip &&
         items[n].stamp == stamps[n]) {
    ++n;
  }
  return n;
}

void WorldRenderer::KeepLayer() {
  if (layer_ && LeadingItemsMatching(layerStamps_) < layerStamps_.size() && !PatchLayer()) {
    DropLayer();
    steadyFrames_ = 0;
  }
  // The items at the bottom that stayed as they were over the last frames drawn.
  const size_t steady = LeadingItemsMatching(lastStamps_);
  steadyLength_ = steadyFrames_ == 0 ? steady : std::min(steadyLength_, steady);
  steadyFrames_ = steadyLength_ >= kMinLayerItems ? steadyFrames_ + 1 : 0;
  lastStamps_.clear();
  lastBounds_.clear();
  for (const engine::DrawItem& item : list_.items()) {
    lastStamps_.push_back(item.stamp);
    lastBounds_.push_back(item.bounds);
  }
  if (!layer_ && steadyFrames_ >= kSteadyFramesForLayer) BuildLayer(steadyLength_);
}

bool WorldRenderer::PatchLayer() {
  const std::vector<engine::DrawItem>& items = list_.items();
  const size_t count = layerStamps_.size();
  if (items.size() < count) return false;
  // Where the changed items were and are.
  std::vector<Rect>& moved = scratch_->moved;
  moved.clear();
  for (size_t i = 0; i < count; ++i) {
    if (items[i].stamp == layerStamps_[i]) continue;
    // An item that changed itself lies in the changed area, old place and new. One shifted into
    // or out of the layer by an item coming or going below it does not: that is no patch.
    if (items[i].kind == DrawKind::Clip || moved.size() >= 2 * kMaxPatchedItems ||
        i >= lastBounds_.size() || Contains(lastStamps_, items[i].stamp) ||
        Listed(items, layerStamps_[i])) {
      return false;
    }
    moved.push_back(items[i].bounds);
    moved.push_back(lastBounds_[i]);
  }
  if (SDL_SetRenderTarget(renderer_, layer_) != 0) return false;
  const float scale = glyphs_.pixelScale();
  SDL_RenderSetScale(renderer_, scale, scale);
  drawingWhole_ = false;
  // Only the changed rectangles the layer's own changes reach: the rest of the layer is as it
  // was (a moving sprite above it changes the frame there, not the layer).
  for (const Rect& area : list_.changedRects()) {
    const SDL_Rect clip = ClipAround(area, ClipMargin(scale));
    if (std::any_of(moved.begin(), moved.end(),
                    [&clip](const Rect& r) { return Overlap(r, clip); }))
      DrawItems(0, count, clip);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  for (size_t i = 0; i < count; ++i) layerStamps_[i] = items[i].stamp;
  return true;
}

void WorldRenderer::BuildLayer(size_t count) {
  const float scale = glyphs_.pixelScale();
  const int width = static_cast<int>(std::lround(kCanvasWidth * scale));
  const int height = static_cast<int>(std::lround(kCanvasHeight * scale));
  // In the target's own format the layer is copied row by row, not converted pixel by pixel
  // (a scrolling band's copy took 0.11 ms converted); it is opaque, so it needs no alpha.
  layer_ = SDL_CreateTexture(renderer_, TargetFormat(renderer_), SDL_TEXTUREACCESS_TARGET, width,
                             height);
  if (!layer_) {
    layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                               height);
  }
  if (!layer_ || SDL_SetRenderTarget(renderer_, layer_) != 0) {
    DropLayer();
    steadyFrames_ = 0;
    return;
  }
  SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
  // A target texture is drawn unscaled; the canvas is laid on it at the window's pixel size.
  SDL_RenderSetScale(renderer_, scale, scale);
  const SDL_Rect whole{0, 0, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)};
  scratch_->clips.assign(1, whole);
  SDL_RenderSetClipRect(renderer_, &whole);
  const std::vector<engine::DrawItem>& items = list_.items();
  drawingWhole_ = true;
  for (size_t i = 0; i < count; ++i) DrawOne(items[i]);
  SDL_SetRenderTarget(renderer_, nullptr);
  layerStamps_.assign(lastStamps_.begin(), lastStamps_.begin() + static_cast<long>(count));
}

void WorldRenderer::DropLayer() {
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  layerStamps_.clear();
}

void WorldRenderer::FillOpaque(const SDL_FRect& r) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (software_) {
    FillInColumns(renderer_, r);
  } else {
    SDL_RenderFillRectF(renderer_, &r);
  }
}

void WorldRenderer::FillBlended(const SDL_FRect& r, Rgba8 color) {
  if (translucent_ && translucent_->Draw(r, color)) return;
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderFillRectF(renderer_, &r);
}

void WorldRenderer::DrawOne(const engine::DrawItem& it) {
  const SDL_FRect dst = ToFRect(it.rect);
  switch (it.kind) {
    case DrawKind::Fill:
      SDL_SetRenderDrawColor(renderer_, it.color.r, it.color.g, it.color.b, it.color.a);
      if (it.blend == DrawBlend::Blend) {
        if (it.color.a == 255) {
          FillOpaque(dst);
        } else {
          FillBlended(dst, it.color);
        }
        break;
      }
      SDL_SetRenderDrawBlendMode(renderer_, ToSdl(it.blend));
      SDL_RenderFillRectF(renderer_, &dst);
      break;
    case DrawKind::Sprite:
    case DrawKind::Label: {
      if (it.kind == DrawKind::Label && DrawTintedLabel(it)) break;
      SDL_Texture* texture = static_cast<const GlyphCache::Glyph*>(it.picture)->texture;
      SDL_SetTextureBlendMode(texture, ToSdl(it.blend));
      SDL_SetTextureColorMod(texture, it.color.r, it.color.g, it.color.b);
      SDL_SetTextureAlphaMod(texture, it.color.a);
      const auto flip = static_cast<SDL_RendererFlip>((it.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                      (it.flipY ? SDL_FLIP_VERTICAL : 0));
      if (it.angle == 0.0f && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
      } else {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, it.angle, nullptr, flip);
      }
      break;
    }
    case DrawKind::Shape:
      if (it.shape == SpriteShape::Rect && it.angle == 0.0f) {
        if (it.color.a == 255) {
          SDL_SetRenderDrawColor(renderer_, it.color.r, it.color.g, it.color.b, it.color.a);
          FillOpaque(dst);
        } else {
          FillBlended(dst, it.color);
        }
        break;
      }
      if (!shapes_ || !shapes_->Draw(it, glyphs_.pixelScale(), drawingWhole_)) DrawShape(it);
      break;
    case DrawKind::Clip:
    case DrawKind::EndClip: break;
  }
}

bool WorldRenderer::DrawTintedLabel(const engine::DrawItem& it) {
  if (!tint_ || !LabelTint::Takes(it.color) || it.blend != DrawBlend::Blend || it.angle != 0.0f ||
      it.flipX || it.flipY) {
    return false;
  }
  const auto* label = static_cast<const GlyphCache::Glyph*>(it.picture);
  SDL_Texture* tinted =
      tint_->Tint(label->texture, label->serial, label->width, label->height, it.color);
  if (SDL_GetRenderTarget(renderer_)) {
    // Back on the steady layer, which lost its scale and clip to the tint's target.
    const float scale = glyphs_.pixelScale();
    SDL_RenderSetScale(renderer_, scale, scale);
    SDL_RenderSetClipRect(renderer_, &scratch_->clips.back());
  }
  if (!tinted) return false;
  const SDL_Rect source{0, 0, label->width, label->height};
  const SDL_FRect dst = ToFRect(it.rect);
  SDL_RenderCopyF(renderer_, tinted, &source, &dst);
  return true;
}

void WorldRenderer::DrawShape(const engine::DrawItem& it) {
  ShapeMesh& mesh = scratch_->mesh;
  mesh.Build(it, glyphs_.pixelScale(), {it.color.r, it.color.g, it.color.b, it.color.a});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, mesh.vertices.data(),
                     static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

}  // namespace engine
