/*
 * Lists a frame's drawing from the scene: background, sprites, lights, then each canvas's tree of
 * UI objects. Collect runs these passes in that order and sets up the camera and scale they share.
 * Sprites that have not changed are listed again from memos of the frame before, and the UI parts
 * found on an object are kept until components change. At the end it measures the largest move of
 * a sprite's centre since the previous frame.
 */
#include "platform/view/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/CanvasSize.h"
#include "platform/view/DrawList.h"
#include "platform/view/GlobalLight2D.h"
#include "platform/view/Image.h"
#include "platform/view/InputField.h"
#include "platform/view/Picture.h"
#include "platform/view/PointLight2D.h"
#include "platform/view/RectTransform.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Text.h"
#include "platform/view/Toggle.h"

namespace engine {
namespace {

constexpr Rect kWholeCanvas{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};

}  // namespace

void SceneDrawer::Collect(PictureSource& pictures, DrawList& list) {
  list.Begin();
  // Keeps the last frame's centres for the comparison at the end and reuses the older buffer.
  std::swap(centres_, previousCentres_);
  centres_.clear();
  camera_ = Camera::main();
  DrawItem background;
  background.kind = DrawKind::Fill;
  background.rect = kWholeCanvas;
  background.color =
      camera_ ? Rgba8::From(camera_->backgroundColor.WithAlpha(1.0f)) : Rgba8{0, 0, 0, 255};
  list.Add(background);
  if (camera_) {
    // The orthographic size is half the visible height: at 5, the canvas height spans 10 world
    // units. The lower bound avoids dividing by zero.
    pixelsPerUnit_ = kCanvasHeight / (2.0f * std::max(1e-4f, camera_->orthographicSize));
    CollectSprites(pictures, list);
    CollectLights(pictures, list);
  }
  // The cache is keyed by object address and holds component pointers, so it must be emptied
  // before the walk once components have changed.
  if (partsFoundAt_ != SceneObject::componentChanges()) {
    parts_.clear();
    partsFoundAt_ = SceneObject::componentChanges();
  }
  for (const Canvas* canvas : Canvas::InDrawOrder()) {
    CollectUi(canvas->gameObject(), ControlLook::Normal, pictures, list);
  }
  list.Finish();
  // Read after all the listing; the next frame's memos hold only while this count stands still.
  picturesFreedSeen_ = pictures.picturesFreed();
  largestMove_ = 0.0f;
  largestDecorationMove_ = 0.0f;
  // Centres are paired by index, so when the counts differ nothing is compared and both moves stay
  // 0.
  if (centres_.size() == previousCentres_.size()) {
    for (size_t i = 0; i < centres_.size(); ++i) {
      float& largest = centres_[i].decoration ? largestDecorationMove_ : largestMove_;
      largest = std::max(largest, Distance(centres_[i].at, previousCentres_[i].at));
    }
  }
}

void SceneDrawer::CollectSprites(PictureSource& pictures, DrawList& list) {
  const MemoView view{&pictures, camera_, camera_->transform().position(), camera_->viewSize(),
                      pictures.pixelScale()};
  // A memo holds canvas positions and sizes, so a change of camera, view or pixel scale makes
  // every one of them stale.
  const bool viewHolds = view == memoView_;
  memoView_ = view;
  size_t count = 0;
  for (const SpriteRenderer* sr : SpriteRenderer::InDrawOrder()) {
    if (sr->gameObject().isTemplate() || sr->sprite.drawsNothing()) continue;
    if (count == spriteMemos_.size()) spriteMemos_.emplace_back();
    // Memos go by place in the draw order. A sprite inserted ahead shifts the later ones, whose
    // renderers then no longer match, and they are collected anew.
    SpriteMemo& memo = spriteMemos_[count++];
    const SpriteRenderer::Placement p = sr->placement();
    // Asked at each sprite: a picture made for one before it may have freed another's.
    const bool holds = viewHolds && memo.renderer == sr && memo.placement == p &&
                       memo.decoration == sr->decoration && memo.shape == sr->sprite.shape &&
                       memo.emoji == sr->sprite.emoji &&
                       pictures.picturesFreed() == picturesFreedSeen_;
    if (!holds) {
      CollectSprite(*sr, p, pictures, list, memo);
      continue;
    }
    // Pushed even for a sprite that lists nothing, as CollectSprite does, so the indices match
    // between frames.
    centres_.push_back({memo.centre, memo.decoration});
    if (!memo.listed) continue;
    // This path never asks for the picture, so it has to be marked as drawn to stay valid.
    if (memo.item.picture) pictures.KeepSizedEmoji(*memo.item.picture);
    list.AddAgain(memo.item);
  }
  spriteMemos_.resize(count);
}

void SceneDrawer::CollectSprite(const SpriteRenderer& sr, const SpriteRenderer::Placement& p,
                                PictureSource& pictures, DrawList& list, SpriteMemo& memo) {
  const float scale = pictures.pixelScale();
  const Vec2 c = camera_->WorldToScreen(p.center);
  centres_.push_back({c, sr.decoration});
  // Starts as a valid memo of a sprite that lists nothing; the renderer pointer is what later
  // marks it as usable or not.
  memo = {.renderer = &sr,
          .placement = p,
          .emoji = sr.sprite.emoji,
          .shape = sr.sprite.shape,
          .decoration = sr.decoration,
          .centre = c,
          .listed = false,
          .item = {}};
  const float w = std::fabs(p.size.x) * pixelsPerUnit_;
  const float h = std::fabs(p.size.y) * pixelsPerUnit_;
  DrawItem item;
  item.rect = Rect::FromCenter(c, {w, h});
  // Canvas y runs down, so a turn takes the opposite sign.
  item.angle = -p.rotation;
  item.color = Rgba8::From(p.color);
  // A negative width mirrors too, and two mirrorings cancel out.
  item.flipX = p.flipX != (p.size.x < 0.0f);
  item.flipY = p.size.y < 0.0f;
  item.decoration = sr.decoration;
  if (!sr.sprite.isEmoji()) {
    item.kind = DrawKind::Shape;
    item.shape = sr.sprite.shape;
    Remember(item, list, memo);
    return;
  }
  // The memo stays valid here, so an invisible emoji is skipped cheaply until something about it
  // changes.
  if (item.color.a == 0) return;
  // From here on, only an emoji at its settled size is remembered.
  memo.renderer = nullptr;
  const float aspect = pictures.EmojiAspect(sr.sprite.emoji);
  // Written as a negation so that NaN is refused along with 0.
  if (!(aspect > 0.0f)) return;
  item.kind = DrawKind::Sprite;
  item.rect = item.rect.Contained(aspect);
  // A 1:1 copy can be neither turned nor flipped vertically; a horizontal flip is made into the
  // picture itself, which is why flipX is cleared below.
  if (item.angle == 0.0f && !item.flipY) {
    const int pw = static_cast<int>(std::lround(item.rect.width * scale));
    const int ph = static_cast<int>(std::lround(item.rect.height * scale));
    if (const Picture* sized = pictures.SizedEmoji(sr.sprite.emoji, pw, ph, item.flipX)) {
      item.picture = sized;
      item.flipX = false;
      // SDL truncates the scaled size, so half a pixel more lands exactly on the picture's.
      const Vec2 centre = item.rect.center();
      // The corner is floored to a whole output pixel. At scale 2, with pw 101 and centre.x 100,
      // the left edge of 149.5 becomes 149, so x is 74.5; the width of 50.75 scales to 101.5 and
      // truncates to 101.
      item.rect = {std::floor((centre.x - pw * 0.5f / scale) * scale) / scale,
                   std::floor((centre.y - ph * 0.5f / scale) * scale) / scale, (pw + 0.5f) / scale,
                   (ph + 0.5f) / scale};
      memo.renderer = &sr;
      Remember(item, list, memo);
      return;
    }
  }
  if (!item.picture) item.picture = pictures.Emoji(sr.sprite.emoji);
  if (item.picture) list.Add(item);
}

void SceneDrawer::Remember(const DrawItem& item, DrawList& list, SpriteMemo& memo) {
  const size_t before = list.items().size();
  list.Add(item);
  // Add may leave an item out, which shows as an unchanged size; the memo then records that
  // nothing was listed.
  memo.listed = list.items().size() > before;
  if (memo.listed) memo.item = list.items().back();
}

void SceneDrawer::CollectLights(PictureSource& pictures, DrawList& list) {
  if (const GlobalLight2D* light = GlobalLight2D::current()) {
    const float k = std::max(0.0f, light->intensity);
    const Rgba8 tint = Rgba8::From({light->color.r * k, light->color.g * k, light->color.b * k});
    // Multiplying by white changes nothing, so that fill is spared. The tint comes before the
    // lamps, whose light is added on top undimmed.
    if (tint.r != 255 || tint.g != 255 || tint.b != 255) {
      DrawItem item;
      item.kind = DrawKind::Fill;
      item.blend = DrawBlend::Multiply;
      item.rect = kWholeCanvas;
      item.color = tint;
      list.Add(item);
    }
  }
  for (const PointLight2D* lamp : PointLight2D::allLights()) {
    if (!(lamp->intensity > 0.0f) || !(lamp->radius > 0.0f)) continue;
    const Picture* glow = pictures.Glow();
    // The lamps share this one picture, so without it none can be drawn.
    if (!glow) return;
    const float r = lamp->radius * pixelsPerUnit_;
    DrawItem item;
    item.kind = DrawKind::Sprite;
    item.blend = DrawBlend::Add;
    item.picture = glow;
    item.rect = Rect::FromCenter(camera_->WorldToScreen(lamp->transform().position()),
                                 {2.0f * r, 2.0f * r});
    Color color = lamp->color;
    // Brightness goes into the alpha and stops at full: an intensity of 2 draws like 1.
    color.a *= std::min(1.0f, lamp->intensity);
    item.color = Rgba8::From(color);
    list.Add(item);
  }
}

// Lists an object before its children, handing its look down to them. A hidden object or a
// template ends the walk for its whole subtree.
void SceneDrawer::CollectUi(const SceneObject& object, ControlLook look, PictureSource& pictures,
                            DrawList& list) {
  if (!object.activeInHierarchy() || object.isTemplate()) return;
  const auto [found, fresh] = parts_.try_emplace(&object);
  if (fresh) found->second = ControlParts::Of(object);
  const ControlParts& parts = found->second;
  look = LookOf(parts, object, look);
  if (parts.rect) {
    const Rect rect = parts.rect->rect();
    if (parts.image && parts.image->enabled()) DrawImage(*parts.image, rect, look, pictures, list);
    if (parts.toggle && parts.toggle->enabled()) DrawToggle(*parts.toggle, rect, look, list);
    if (parts.field && parts.field->enabled()) {
      DrawInputField(*parts.field, rect, parts.image == nullptr, look, pictures, list);
    }
    if (parts.text && parts.text->enabled()) DrawText(*parts.text, rect, look, pictures, list);
  }
  // Outside the rect test, so an object without a RectTransform still leads to its children. The
  // cached parts are done with by now, as the recursion can add entries to the cache.
  for (const SceneObject* child : object.transform().children()) {
    CollectUi(*child, look, pictures, list);
  }
}

}  // namespace engine
