#include "platform/sdl/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/CanvasSize.h"
#include "platform/view/GlobalLight2D.h"
#include "platform/view/Image.h"
#include "platform/view/InputField.h"
#include "platform/view/PointLight2D.h"
#include "platform/view/RectTransform.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Text.h"
#include "platform/view/Toggle.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Corner radius of a rounded rectangle, as a fraction of its shorter side.
constexpr float kCornerFraction = 0.22f;
constexpr int kGlowTexturePx = 256;
// Glyph serials count up from 1, so this one never meets a glyph's.
constexpr uint32_t kGlowSerial = 0xFFFFFFFFu;
// A non-interactable control is drawn this far towards grey, a little see-through.
constexpr Color kDisabledGrey{0.72f, 0.72f, 0.72f, 1.0f};
constexpr float kDisabledBlend = 0.6f;
constexpr float kDisabledAlpha = 0.75f;
// Text field look: text height and inner margin as fractions of the field's height.
constexpr float kFieldTextFraction = 0.5f;
constexpr float kFieldPaddingFraction = 0.25f;
constexpr float kCaretWidthPx = 4.0f;
constexpr double kCaretBlinkSeconds = 1.0;
// SDL's software renderer fills rows of 64 bytes or more with streaming stores, which go past
// the cache: every copy drawn after the background then reads the picture back from memory,
// measured to double the cost of a busy frame. Narrower rows are stored plainly, so a large
// opaque fill goes down in columns this many output pixels wide.
constexpr int kFillColumnPx = 15;

struct Rgba {
  Uint8 r = 255, g = 255, b = 255, a = 255;
  uint32_t rgb() const { return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b; }
};

Uint8 Channel(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<Uint8>(std::lround(v * 255.0f));
}

Rgba ToRgba(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Color Greyed(Color c) {
  const float t = kDisabledBlend;
  return {c.r + (kDisabledGrey.r - c.r) * t, c.g + (kDisabledGrey.g - c.g) * t,
          c.b + (kDisabledGrey.b - c.b) * t, c.a * kDisabledAlpha};
}

enum class ItemKind : uint8_t { Fill, Tint, Texture, Glow, Shape };

// One thing to draw, in canvas pixels. Plain data so that a frame can be compared with the
// last one field by field.
struct Item {
  ItemKind kind = ItemKind::Fill;
  SpriteShape shape = SpriteShape::Rect;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  bool clipped = false;
  SDL_Texture* texture = nullptr;
  uint32_t serial = 0;
  SDL_FRect dst{};
  // Degrees clockwise on screen, about the centre of dst.
  float angle = 0.0f;
  Rgba color;
  SDL_Rect clip{};
};

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

uint64_t Quantised(float v) {
  return static_cast<uint64_t>(static_cast<int64_t>(std::lround(v * 8.0f)));
}

uint64_t HashItem(uint64_t h, const Item& it) {
  h = Mix(h, static_cast<uint64_t>(it.kind) | static_cast<uint64_t>(it.shape) << 8 |
                 static_cast<uint64_t>(it.flip) << 16 | static_cast<uint64_t>(it.clipped) << 24);
  h = Mix(h, it.serial);
  h = Mix(h, Quantised(it.dst.x));
  h = Mix(h, Quantised(it.dst.y));
  h = Mix(h, Quantised(it.dst.w));
  h = Mix(h, Quantised(it.dst.h));
  h = Mix(h, Quantised(it.angle));
  h = Mix(h, it.color.rgb() << 8 | it.color.a);
  if (it.clipped) {
    h = Mix(h, static_cast<uint64_t>(it.clip.x) << 32 | static_cast<uint32_t>(it.clip.y));
    h = Mix(h, static_cast<uint64_t>(it.clip.w) << 32 | static_cast<uint32_t>(it.clip.h));
  }
  return h;
}

bool OffCanvas(const SDL_FRect& r, float angle) {
  // A turned picture reaches at most half its diagonal from its centre.
  const float reach = angle == 0.0f ? 0.0f : 0.5f * std::hypot(r.w, r.h);
  return r.x + r.w + reach < 0.0f || r.y + r.h + reach < 0.0f || r.x - reach > kCanvasWidth ||
         r.y - reach > kCanvasHeight;
}

}  // namespace

struct WorldRenderer::State {
  bool software = false;
  std::vector<Item> items;
  std::vector<Vec2> centres;
  std::vector<Vec2> previousCentres;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // Outline of a shape in its own frame and the outward direction at each point.
  std::vector<Vec2> outline;
  std::vector<Vec2> normals;
  SDL_Texture* glow = nullptr;
  const Camera* camera = nullptr;
  float pixelsPerUnit = 1.0f;
  // Whether the target shows black bars beside the canvas.
  bool bars = true;

  void Push(const Item& item) {
    if (item.color.a == 0 || item.dst.w <= 0.0f || item.dst.h <= 0.0f) return;
    if (OffCanvas(item.dst, item.angle)) return;
    items.push_back(item);
  }
};

WorldRenderer::WorldRenderer(SDL_Renderer* renderer, GlyphCache& glyphs)
    : renderer_(renderer), glyphs_(glyphs), state_(std::make_unique<State>()) {
  SDL_RendererInfo info{};
  state_->software =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

WorldRenderer::~WorldRenderer() { ReleaseTextures(); }

void WorldRenderer::ReleaseTextures() {
  if (state_->glow) SDL_DestroyTexture(state_->glow);
  state_->glow = nullptr;
}

namespace {

// A white disc fading to nothing at its rim: every point light is this, tinted and scaled.
SDL_Texture* MakeGlow(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kGlowTexturePx, kGlowTexturePx, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const float half = kGlowTexturePx * 0.5f;
  for (int y = 0; y < kGlowTexturePx; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kGlowTexturePx; ++x) {
      const float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
      const float falloff = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
      row[x] = (Uint32{Channel(falloff)} << 24) | 0x00FFFFFFu;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

// Where a picture of aspect `aspect` (width / height) sits inside `box`, as large as fits.
SDL_FRect Contain(const SDL_FRect& box, float aspect) {
  SDL_FRect r = box;
  if (box.w > box.h * aspect) {
    r.w = box.h * aspect;
    r.x = box.x + (box.w - r.w) * 0.5f;
  } else {
    r.h = box.w / aspect;
    r.y = box.y + (box.h - r.h) * 0.5f;
  }
  return r;
}

SDL_FRect FromRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

void WorldRenderer::Collect(const World& /*world*/) {
  State& s = *state_;
  s.items.clear();
  std::swap(s.centres, s.previousCentres);
  s.centres.clear();
  glyphs_.BeginFrame();

  int outW = static_cast<int>(kCanvasWidth);
  int outH = static_cast<int>(kCanvasHeight);
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const float scale = std::max(0.01f, std::min(outW / kCanvasWidth, outH / kCanvasHeight));
  glyphs_.SetPixelScale(scale);
  s.bars = std::fabs(outW - kCanvasWidth * scale) >= 0.5f ||
           std::fabs(outH - kCanvasHeight * scale) >= 0.5f;

  s.camera = Camera::main();
  Item background;
  background.kind = ItemKind::Fill;
  background.dst = {0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
  background.color =
      s.camera ? ToRgba(s.camera->backgroundColor.WithAlpha(1.0f)) : Rgba{0, 0, 0, 255};
  s.Push(background);

  if (s.camera) {
    s.pixelsPerUnit = kCanvasHeight / (2.0f * std::max(1e-4f, s.camera->orthographicSize));
    CollectSprites();
    CollectLights();
  }
  for (const Canvas* canvas : Canvas::InDrawOrder()) CollectUi(canvas->gameObject());
  Finish();
}

void WorldRenderer::CollectSprites() {
  State& s = *state_;
  const float scale = glyphs_.pixelScale();
  for (const SpriteRenderer* sr : SpriteRenderer::InDrawOrder()) {
    if (sr->gameObject().isTemplate() || sr->sprite.drawsNothing()) continue;
    const SpriteRenderer::Placement p = sr->placement();
    const Vec2 c = s.camera->WorldToScreen(p.center);
    s.centres.push_back(c);
    const float w = std::fabs(p.size.x) * s.pixelsPerUnit;
    const float h = std::fabs(p.size.y) * s.pixelsPerUnit;
    Item item;
    item.dst = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    item.angle = -p.rotation;
    item.color = ToRgba(p.color);
    const bool mirrorX = p.flipX != (p.size.x < 0.0f);
    item.flip = static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) |
                                              (p.size.y < 0.0f ? SDL_FLIP_VERTICAL : 0));
    if (!sr->sprite.isEmoji()) {
      item.kind = ItemKind::Shape;
      item.shape = sr->sprite.shape;
      s.Push(item);
      continue;
    }
    const GlyphCache::Glyph* strike = glyphs_.Emoji(sr->sprite.emoji);
    if (!strike) continue;
    item.kind = ItemKind::Texture;
    item.dst = Contain(item.dst, static_cast<float>(strike->width) / strike->height);
    if (OffCanvas(item.dst, item.angle) || item.color.a == 0) continue;
    const GlyphCache::Glyph* glyph = strike;
    if (item.angle == 0.0f && !(item.flip & SDL_FLIP_VERTICAL)) {
      const int pw = static_cast<int>(std::lround(item.dst.w * scale));
      const int ph = static_cast<int>(std::lround(item.dst.h * scale));
      if (const GlyphCache::Glyph* sized = glyphs_.SizedEmoji(sr->sprite.emoji, pw, ph, mirrorX)) {
        glyph = sized;
        item.flip = SDL_FLIP_NONE;
        // SDL truncates the scaled size, so half a pixel more lands exactly on the texture's.
        const float cx = item.dst.x + item.dst.w * 0.5f;
        const float cy = item.dst.y + item.dst.h * 0.5f;
        item.dst.w = (pw + 0.5f) / scale;
        item.dst.h = (ph + 0.5f) / scale;
        item.dst.x = std::floor((cx - pw * 0.5f / scale) * scale) / scale;
        item.dst.y = std::floor((cy - ph * 0.5f / scale) * scale) / scale;
      }
    }
    item.texture = glyph->texture;
    item.serial = glyph->serial;
    s.Push(item);
  }
}

void WorldRenderer::CollectLights() {
  State& s = *state_;
  if (const GlobalLight2D* light = GlobalLight2D::current()) {
    const float k = std::max(0.0f, light->intensity);
    const Color tint{light->color.r * k, light->color.g * k, light->color.b * k, 1.0f};
    const Rgba rgba = ToRgba(tint);
    if (rgba.r != 255 || rgba.g != 255 || rgba.b != 255) {
      Item item;
      item.kind = ItemKind::Tint;
      item.dst = {0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
      item.color = rgba;
      s.Push(item);
    }
  }
  for (const PointLight2D* lamp : PointLight2D::allLights()) {
    if (!(lamp->intensity > 0.0f) || !(lamp->radius > 0.0f)) continue;
    if (!s.glow) {
      s.glow = MakeGlow(renderer_);
      if (!s.glow) return;
    }
    const Vec2 c = s.camera->WorldToScreen(lamp->transform().position());
    const float r = lamp->radius * s.pixelsPerUnit;
    Item item;
    item.kind = ItemKind::Glow;
    item.texture = s.glow;
    item.serial = kGlowSerial;
    item.dst = {c.x - r, c.y - r, 2.0f * r, 2.0f * r};
    Color color = lamp->color;
    color.a *= std::min(1.0f, lamp->intensity);
    item.color = ToRgba(color);
    s.Push(item);
  }
}

void WorldRenderer::CollectUi(const SceneObject& object) {
  if (!object.activeInHierarchy() || object.isTemplate()) return;
  State& s = *state_;
  const float scale = glyphs_.pixelScale();
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
    const Rect rect = rt->rect();
    const Button* button = object.GetComponent<Button>();
    const bool greyed = button && button->isActiveAndEnabled() && !button->interactable;

    if (const Image* image = object.GetComponent<Image>(); image && image->enabled()) {
      const float fill = image->fillAmount();
      Item item;
      item.dst = FromRect(rect);
      Color color = image->color;
      if (image->sprite) color = color * image->sprite->tint;
      item.color = ToRgba(greyed ? Greyed(color) : color);
      if (fill < 1.0f) {
        item.clipped = true;
        item.clip = {static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                     static_cast<int>(std::lround(rect.width * fill)),
                     static_cast<int>(std::ceil(rect.height)) + 1};
      }
      if (fill > 0.0f) {
        if (!image->sprite) {
          item.kind = ItemKind::Fill;
          s.Push(item);
        } else if (image->sprite->isEmoji()) {
          if (const GlyphCache::Glyph* g = glyphs_.Emoji(image->sprite->emoji)) {
            item.kind = ItemKind::Texture;
            item.dst = Contain(item.dst, static_cast<float>(g->width) / g->height);
            item.texture = g->texture;
            item.serial = g->serial;
            const int pw = static_cast<int>(std::lround(item.dst.w * scale));
            const int ph = static_cast<int>(std::lround(item.dst.h * scale));
            if (const GlyphCache::Glyph* sized =
                    glyphs_.SizedEmoji(image->sprite->emoji, pw, ph, false)) {
              item.texture = sized->texture;
              item.serial = sized->serial;
              item.dst.w = (pw + 0.5f) / scale;
              item.dst.h = (ph + 0.5f) / scale;
            }
            s.Push(item);
          }
        } else if (image->sprite->shape != SpriteShape::None) {
          item.kind = ItemKind::Shape;
          item.shape = image->sprite->shape;
          s.Push(item);
        }
      }
    }

    if (const Toggle* toggle = object.GetComponent<Toggle>(); toggle && toggle->enabled()) {
      const float side = std::min(rect.width, rect.height);
      const SDL_FRect box{rect.x, rect.center().y - side * 0.5f, side, side};
      const bool grey = !toggle->interactable;
      const auto tone = [grey](Color c) { return ToRgba(grey ? Greyed(c) : c); };
      Item frame;
      frame.kind = ItemKind::Shape;
      frame.shape = SpriteShape::RoundedRect;
      frame.dst = box;
      frame.color = tone({0.25f, 0.27f, 0.32f, 1.0f});
      s.Push(frame);
      Item inner = frame;
      const float inset = side * 0.09f;
      inner.dst = {box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset};
      inner.color = tone(Color::kWhite);
      s.Push(inner);
      if (toggle->isOn()) {
        // The check: a short stroke down to the notch, a long one up to the right.
        const Vec2 a{box.x + side * 0.26f, box.y + side * 0.52f};
        const Vec2 notch{box.x + side * 0.43f, box.y + side * 0.70f};
        const Vec2 b{box.x + side * 0.76f, box.y + side * 0.30f};
        const float thickness = side * 0.12f;
        for (const auto& [from, to] : {std::pair{a, notch}, std::pair{notch, b}}) {
          Item stroke;
          stroke.kind = ItemKind::Shape;
          stroke.shape = SpriteShape::RoundedRect;
          const Vec2 mid = (from + to) * 0.5f;
          const float length = Distance(from, to) + thickness;
          stroke.dst = {mid.x - length * 0.5f, mid.y - thickness * 0.5f, length, thickness};
          stroke.angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / kPi;
          stroke.color = tone({0.16f, 0.62f, 0.32f, 1.0f});
          s.Push(stroke);
        }
      }
    }

    if (const InputField* field = object.GetComponent<InputField>(); field && field->enabled()) {
      const bool grey = !field->interactable;
      if (!object.GetComponent<Image>()) {
        Item frame;
        frame.kind = ItemKind::Shape;
        frame.shape = SpriteShape::RoundedRect;
        frame.dst = FromRect(rect);
        frame.color = ToRgba(field->isFocused() ? Color{0.26f, 0.52f, 0.96f, 1.0f}
                                                : Color{0.55f, 0.57f, 0.62f, 1.0f});
        s.Push(frame);
        Item inner = frame;
        const float border = std::max(3.0f, rect.height * 0.05f);
        inner.dst = {rect.x + border, rect.y + border, rect.width - 2 * border,
                     rect.height - 2 * border};
        inner.color = ToRgba(grey ? Greyed(Color::kWhite) : Color::kWhite);
        s.Push(inner);
      }
      const float pad = rect.height * kFieldPaddingFraction;
      const float lineHeight = rect.height * kFieldTextFraction;
      const SDL_Rect inside{static_cast<int>(rect.x + pad), static_cast<int>(rect.y),
                            static_cast<int>(rect.width - 2 * pad), static_cast<int>(rect.height)};
      const bool empty = field->text().empty();
      const Color ink = empty ? Color{0.55f, 0.55f, 0.58f, 1.0f} : Color{0.1f, 0.1f, 0.12f, 1.0f};
      const Rgba inkRgba = ToRgba(ink);
      float textEnd = static_cast<float>(inside.x);
      if (const GlyphCache::Glyph* g =
              glyphs_.Label(empty ? field->placeholder : field->text(), lineHeight, inkRgba.rgb(),
                            false, TextAlignment::Left, 0.0f)) {
        const float w = (g->width + 0.5f) / scale;
        const float h = (g->height + 0.5f) / scale;
        // A text longer than the field keeps its end, where the caret is, in view.
        const float shift = empty ? 0.0f : std::min(0.0f, inside.w - w - kCaretWidthPx);
        Item text;
        text.kind = ItemKind::Texture;
        text.texture = g->texture;
        text.serial = g->serial;
        text.dst = {inside.x + shift, rect.center().y - h * 0.5f, w, h};
        text.color = {255, 255, 255, inkRgba.a};
        text.clipped = true;
        text.clip = inside;
        s.Push(text);
        if (!empty) textEnd = text.dst.x + w;
      }
      if (field->isFocused() &&
          std::fmod(Time::now(), kCaretBlinkSeconds) < kCaretBlinkSeconds * 0.6) {
        Item caret;
        caret.kind = ItemKind::Fill;
        caret.dst = {textEnd + 2.0f, rect.center().y - lineHeight * 0.45f, kCaretWidthPx,
                     lineHeight * 0.9f};
        caret.color = ToRgba({0.1f, 0.1f, 0.12f, 1.0f});
        s.Push(caret);
      }
    }

    if (const Text* label = object.GetComponent<Text>(); label && label->enabled()) {
      const float lineHeight = label->fontSize * std::fabs(object.transform().lossyScale().y);
      const Color color = greyed ? Greyed(label->color) : label->color;
      const Rgba rgba = ToRgba(color);
      if (const GlyphCache::Glyph* g = glyphs_.Label(label->text, lineHeight, rgba.rgb(),
                                                     label->bold, label->alignment, rect.width)) {
        const float w = (g->width + 0.5f) / scale;
        const float h = (g->height + 0.5f) / scale;
        float x = rect.center().x - w * 0.5f;
        if (label->alignment == TextAlignment::Left) x = rect.x;
        if (label->alignment == TextAlignment::Right) x = rect.x + rect.width - w;
        Item text;
        text.kind = ItemKind::Texture;
        text.texture = g->texture;
        text.serial = g->serial;
        text.dst = {std::floor(x * scale) / scale,
                    std::floor((rect.center().y - h * 0.5f) * scale) / scale, w, h};
        text.color = {255, 255, 255, rgba.a};
        s.Push(text);
      }
    }
  }
  for (const SceneObject* child : object.transform().children()) CollectUi(*child);
}

void WorldRenderer::Finish() {
  State& s = *state_;
  uint64_t h = s.items.size();
  for (const Item& item : s.items) h = HashItem(h, item);
  changed_ = h != signature_;
  signature_ = h;
  largestMove_ = 0.0f;
  if (s.centres.size() == s.previousCentres.size()) {
    for (size_t i = 0; i < s.centres.size(); ++i) {
      largestMove_ = std::max(largestMove_, Distance(s.centres[i], s.previousCentres[i]));
    }
  }
}

namespace {

// Fills `outline` with the shape's edge around (0, 0), clockwise on screen, `normals` with
// the outward direction at each point.
void BuildOutline(SpriteShape shape, float hx, float hy, float pixelScale,
                  std::vector<Vec2>& outline, std::vector<Vec2>& normals) {
  outline.clear();
  normals.clear();
  if (shape == SpriteShape::Circle) {
    const int n = std::clamp(static_cast<int>(std::max(hx, hy) * pixelScale * 0.6f), 16, 96);
    for (int i = 0; i < n; ++i) {
      const float t = 2.0f * kPi * i / n;
      const float c = std::cos(t), sn = std::sin(t);
      outline.push_back({hx * c, hy * sn});
      const Vec2 g{c / std::max(hx, 1e-3f), sn / std::max(hy, 1e-3f)};
      normals.push_back(g / std::max(g.Length(), 1e-6f));
    }
    return;
  }
  const float radius =
      shape == SpriteShape::RoundedRect ? kCornerFraction * 2.0f * std::min(hx, hy) : 0.0f;
  const int steps =
      radius > 0.0f ? std::clamp(static_cast<int>(radius * pixelScale * 0.5f), 3, 16) : 0;
  // Corners clockwise on screen from the bottom right; each arc turns a quarter.
  const Vec2 corners[4] = {{hx - radius, hy - radius},
                           {-(hx - radius), hy - radius},
                           {-(hx - radius), -(hy - radius)},
                           {hx - radius, -(hy - radius)}};
  for (int k = 0; k < 4; ++k) {
    if (steps == 0) {
      const Vec2 dir{corners[k].x >= 0 ? 1.0f : -1.0f, corners[k].y >= 0 ? 1.0f : -1.0f};
      outline.push_back(corners[k]);
      normals.push_back(dir);  // a square corner's mitre: one unit out from each side
      continue;
    }
    for (int i = 0; i <= steps; ++i) {
      const float t = (k + static_cast<float>(i) / steps) * 0.5f * kPi;
      const Vec2 dir{std::cos(t), std::sin(t)};
      outline.push_back(corners[k] + dir * radius);
      normals.push_back(dir);
    }
  }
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

void WorldRenderer::FillOpaque(const SDL_FRect& r) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (state_->software) {
    FillInColumns(renderer_, r);
  } else {
    SDL_RenderFillRectF(renderer_, &r);
  }
}

void WorldRenderer::Render() {
  State& s = *state_;
  const float scale = glyphs_.pixelScale();
  // The background covers the canvas; clearing the whole target as well costs a second full
  // fill, so it is done only when the window's shape leaves bars beside the canvas.
  if (s.bars) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  for (const Item& it : s.items) {
    if (it.clipped) SDL_RenderSetClipRect(renderer_, &it.clip);
    switch (it.kind) {
      case ItemKind::Fill:
      case ItemKind::Tint:
        SDL_SetRenderDrawColor(renderer_, it.color.r, it.color.g, it.color.b, it.color.a);
        if (it.kind == ItemKind::Fill && it.color.a == 255) {
          FillOpaque(it.dst);
          break;
        }
        SDL_SetRenderDrawBlendMode(
            renderer_, it.kind == ItemKind::Tint ? SDL_BLENDMODE_MOD : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(renderer_, &it.dst);
        break;
      case ItemKind::Texture:
      case ItemKind::Glow:
        SDL_SetTextureColorMod(it.texture, it.color.r, it.color.g, it.color.b);
        SDL_SetTextureAlphaMod(it.texture, it.color.a);
        if (it.angle == 0.0f && it.flip == SDL_FLIP_NONE) {
          SDL_RenderCopyF(renderer_, it.texture, nullptr, &it.dst);
        } else {
          SDL_RenderCopyExF(renderer_, it.texture, nullptr, &it.dst, it.angle, nullptr, it.flip);
        }
        break;
      case ItemKind::Shape: {
        if (it.shape == SpriteShape::Rect && it.angle == 0.0f) {
          SDL_SetRenderDrawColor(renderer_, it.color.r, it.color.g, it.color.b, it.color.a);
          if (it.color.a == 255) {
            FillOpaque(it.dst);
          } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_RenderFillRectF(renderer_, &it.dst);
          }
          break;
        }
        const float hx = it.dst.w * 0.5f, hy = it.dst.h * 0.5f;
        BuildOutline(it.shape, hx, hy, scale, s.outline, s.normals);
        const float turn = it.angle * kPi / 180.0f;
        const float cs = std::cos(turn), sn = std::sin(turn);
        const Vec2 centre{it.dst.x + hx, it.dst.y + hy};
        const auto place = [&](Vec2 p) {
          return Vec2{centre.x + p.x * cs - p.y * sn, centre.y + p.x * sn + p.y * cs};
        };
        // A one-pixel rim fading to clear stands in for anti-aliasing.
        const float feather = 1.0f / scale;
        const SDL_Color solid{it.color.r, it.color.g, it.color.b, it.color.a};
        const SDL_Color clear{it.color.r, it.color.g, it.color.b, 0};
        s.vertices.clear();
        s.indices.clear();
        s.vertices.push_back({{centre.x, centre.y}, solid, {0, 0}});
        const int n = static_cast<int>(s.outline.size());
        for (int i = 0; i < n; ++i) {
          const Vec2 p = place(s.outline[i]);
          s.vertices.push_back({{p.x, p.y}, solid, {0, 0}});
        }
        for (int i = 0; i < n; ++i) {
          const Vec2 p = place(s.outline[i] + s.normals[i] * feather);
          s.vertices.push_back({{p.x, p.y}, clear, {0, 0}});
        }
        for (int i = 0; i < n; ++i) {
          const int a = 1 + i, b = 1 + (i + 1) % n;
          s.indices.insert(s.indices.end(), {0, a, b, a, b, b + n, a, b + n, a + n});
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, s.vertices.data(),
                           static_cast<int>(s.vertices.size()), s.indices.data(),
                           static_cast<int>(s.indices.size()));
        break;
      }
    }
    if (it.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

}  // namespace engine
