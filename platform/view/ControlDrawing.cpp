/*
 * Turns the state of UI controls into items on a DrawList. ControlParts::Of collects an object's
 * components, LookOf derives a look from them, and the Draw functions append items from back to
 * front, colouring most of them through InLook. Pictures come from the PictureSource, whose
 * pixelScale relates canvas pixels to output pixels. Nothing is kept between calls: the pressed
 * control and the caret's blink are read afresh from EventSystem and Time.
 */
#include "platform/view/ControlDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/view/Button.h"
#include "platform/view/DrawList.h"
#include "platform/view/EventSystem.h"
#include "platform/view/Image.h"
#include "platform/view/InputField.h"
#include "platform/view/Picture.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"
#include "platform/view/Toggle.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kDisabledGrey{0.72f, 0.72f, 0.72f, 1.0f};
constexpr float kDisabledBlend = 0.6f;
constexpr float kDisabledAlpha = 0.75f;
constexpr float kPressedShade = 0.8f;
constexpr Color kCannotAffordRose{0.80f, 0.60f, 0.60f, 1.0f};
constexpr float kCannotAffordBlend = 0.45f;
// Text field look: text height and inner margin as fractions of the field's height.
constexpr float kFieldTextFraction = 0.5f;
constexpr float kFieldPaddingFraction = 0.25f;
constexpr float kCaretWidthPx = 4.0f;
constexpr double kCaretBlinkSeconds = 1.0;
constexpr Color kToggleFrame{0.25f, 0.27f, 0.32f, 1.0f};
constexpr Color kToggleCheck{0.16f, 0.62f, 0.32f, 1.0f};
constexpr Color kFieldFocused{0.26f, 0.52f, 0.96f, 1.0f};
constexpr Color kFieldFrame{0.55f, 0.57f, 0.62f, 1.0f};
constexpr Color kFieldInk{0.1f, 0.1f, 0.12f, 1.0f};
constexpr Color kFieldPlaceholder{0.55f, 0.55f, 0.58f, 1.0f};

// Blends the colour only and keeps c's alpha: t = 0 gives c, t = 1 gives the target's colour.
Color Towards(Color c, Color to, float t) {
  return {c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t, c.a};
}

// Compares objects, not components, so a press held by any component of the object counts.
bool PressedHere(const SceneObject& object) {
  const Component* pressed = EventSystem::currentPressed().get();
  return pressed && &pressed->gameObject() == &object;
}

DrawItem ShapeItem(SpriteShape shape, Rect rect, Color color) {
  DrawItem item;
  item.kind = DrawKind::Shape;
  item.shape = shape;
  item.rect = rect;
  item.color = Rgba8::From(color);
  return item;
}

// A label picture's size in canvas pixels; half a pixel more, because SDL truncates the scaled
// size, so that it lands exactly on the picture's own.
Vec2 CanvasSize(const Picture& p, float scale) {
  // At scale 0.5 a picture 50 pixels wide gives 101 canvas pixels; scaled back that is 50.5, which
  // truncates to 50.
  return {(p.width + 0.5f) / scale, (p.height + 0.5f) / scale};
}

}  // namespace

ControlParts ControlParts::Of(const SceneObject& object) {
  ControlParts parts;
  // The kinds are unrelated classes: a component is one of them at most.
  for (const auto& owned : object.components()) {
    const Component* c = owned.get();
    if (const auto* r = dynamic_cast<const RectTransform*>(c)) {
      // Disabled components are collected too, so LookOf has to test for that itself.
      if (!parts.rect) parts.rect = r;
    } else if (const auto* i = dynamic_cast<const Image*>(c)) {
      if (!parts.image) parts.image = i;
    } else if (const auto* t = dynamic_cast<const Text*>(c)) {
      if (!parts.text) parts.text = t;
    } else if (const auto* b = dynamic_cast<const Button*>(c)) {
      if (!parts.button) parts.button = b;
    } else if (const auto* g = dynamic_cast<const Toggle*>(c)) {
      if (!parts.toggle) parts.toggle = g;
    } else if (const auto* f = dynamic_cast<const InputField*>(c)) {
      if (!parts.field) parts.field = f;
    }
  }
  return parts;
}

ControlLook LookOf(const ControlParts& parts, const SceneObject& object, ControlLook inherited) {
  bool interactable = true;
  bool control = false;
  bool cannotAfford = false;
  // The first enabled control wins, in the order Button, Toggle, InputField. A disabled one is
  // passed over, and with none left the object takes the inherited look.
  if (const Button* b = parts.button; b && b->isActiveAndEnabled()) {
    control = true, interactable = b->interactable, cannotAfford = b->cannotAfford;
  } else if (const Toggle* t = parts.toggle; t && t->enabled()) {
    control = true, interactable = t->interactable;
  } else if (const InputField* f = parts.field; f && f->enabled()) {
    control = true, interactable = f->interactable;
  }
  if (!control) return inherited;
  // The order of these tests is the priority: a control that is not interactable never looks
  // pressed, and one the player cannot afford still darkens while held.
  if (!interactable) return ControlLook::Disabled;
  if (PressedHere(object)) return ControlLook::Pressed;
  return cannotAfford ? ControlLook::CannotAfford : ControlLook::Normal;
}

Color InLook(Color c, ControlLook look) {
  switch (look) {
    case ControlLook::Normal: return c;
    case ControlLook::Pressed:
      return {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
    case ControlLook::Disabled:
      // White becomes 0.832 in each colour channel (1 - 0.28 * 0.6) with alpha 0.75.
      return Towards(c, kDisabledGrey, kDisabledBlend).WithAlpha(c.a * kDisabledAlpha);
    case ControlLook::CannotAfford: return Towards(c, kCannotAffordRose, kCannotAffordBlend);
  }
  return c;
}

void DrawImage(const Image& image, const Rect& rect, ControlLook look, PictureSource& pictures,
               DrawList& list) {
  const float fill = image.fillAmount();
  // Written as a negation so that a NaN fill also draws nothing.
  if (!(fill > 0.0f)) return;
  Color color = image.color;
  if (image.sprite) color = color * image.sprite->tint;
  DrawItem item;
  item.rect = rect;
  item.color = Rgba8::From(InLook(color, look));
  // A partial fill cuts the image from the right and does not squeeze it: item.rect stays full
  // size, and at 0.25 a 200 pixel wide image shows its left 50. The extra pixel of height makes up
  // for flooring y: from 10.6, 20 high, the image ends at 30.6 and the clip at 31.
  if (fill < 1.0f) {
    list.BeginClip({std::floor(rect.x), std::floor(rect.y), std::round(rect.width * fill),
                    std::ceil(rect.height) + 1.0f});
  }
  if (!image.sprite) {
    item.kind = DrawKind::Fill;
    list.Add(item);
  } else if (image.sprite->isEmoji()) {
    // With no positive aspect there is nothing to fit, and the emoji is left out.
    if (const float aspect = pictures.EmojiAspect(image.sprite->emoji); aspect > 0.0f) {
      const float scale = pictures.pixelScale();
      item.kind = DrawKind::Sprite;
      item.rect = rect.Contained(aspect);
      // The size in output pixels, so that the picture asked for needs no scaling when drawn.
      const int pw = static_cast<int>(std::lround(item.rect.width * scale));
      const int ph = static_cast<int>(std::lround(item.rect.height * scale));
      if (const Picture* sized = pictures.SizedEmoji(image.sprite->emoji, pw, ph, false)) {
        item.picture = sized;
        // The half pixel serves the same purpose as in CanvasSize.
        item.rect.width = (pw + 0.5f) / scale;
        item.rect.height = (ph + 0.5f) / scale;
      } else {
        // Without a picture of that exact size the general one is used, stretched to the contained
        // rectangle.
        item.picture = pictures.Emoji(image.sprite->emoji);
      }
      if (item.picture) list.Add(item);
    }
  } else if (image.sprite->shape != SpriteShape::None) {
    item.kind = DrawKind::Shape;
    item.shape = image.sprite->shape;
    list.Add(item);
  }
  // Must match the BeginClip above, or the clip would also cut whatever is listed next. No branch
  // in between may return early.
  if (fill < 1.0f) list.EndClip();
}

void DrawToggle(const Toggle& toggle, const Rect& rect, ControlLook look, DrawList& list) {
  // The box is a square on the shorter side, at the left edge and centred vertically: a 200 x 60
  // toggle gets a 60 x 60 box.
  const float side = std::min(rect.width, rect.height);
  const Rect box{rect.x, rect.center().y - side * 0.5f, side, side};
  list.Add(ShapeItem(SpriteShape::RoundedRect, box, InLook(kToggleFrame, look)));
  const float inset = side * 0.09f;
  // The white square covers all but a rim of the one before it, and that rim is the visible frame.
  list.Add(ShapeItem(SpriteShape::RoundedRect,
                     {box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset},
                     InLook(Color::kWhite, look)));
  if (!toggle.isOn()) return;
  // The check: a short stroke down to the notch, a long one up to the right.
  const Vec2 a{box.x + side * 0.26f, box.y + side * 0.52f};
  const Vec2 notch{box.x + side * 0.43f, box.y + side * 0.70f};
  const Vec2 b{box.x + side * 0.76f, box.y + side * 0.30f};
  const float thickness = side * 0.12f;
  for (const auto& [from, to] : {std::pair{a, notch}, std::pair{notch, b}}) {
    const Vec2 mid = (from + to) * 0.5f;
    // The added thickness carries each stroke half a thickness past both its ends, so the two
    // overlap at the notch and leave no gap.
    const float length = Distance(from, to) + thickness;
    DrawItem stroke =
        ShapeItem(SpriteShape::RoundedRect, Rect::FromCenter(mid, {length, thickness}),
                  InLook(kToggleCheck, look));
    // In degrees. With y down a positive angle slopes down to the right: about 47 for the short
    // stroke and -50 for the long one.
    stroke.angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / kPi;
    list.Add(stroke);
  }
}

void DrawInputField(const InputField& field, const Rect& rect, bool ownFrame, ControlLook look,
                    PictureSource& pictures, DrawList& list) {
  if (ownFrame) {
    // Focus shows in the frame's colour alone, which does not pass through InLook.
    list.Add(
        ShapeItem(SpriteShape::RoundedRect, rect, field.isFocused() ? kFieldFocused : kFieldFrame));
    // A twentieth of the height but at least 3 pixels: 5 for a field 100 high, 3 for one 40 high.
    const float border = std::max(3.0f, rect.height * 0.05f);
    list.Add(ShapeItem(
        SpriteShape::RoundedRect,
        {rect.x + border, rect.y + border, rect.width - 2 * border, rect.height - 2 * border},
        InLook(Color::kWhite, look)));
  }
  const float scale = pictures.pixelScale();
  const float pad = rect.height * kFieldPaddingFraction;
  const float lineHeight = rect.height * kFieldTextFraction;
  // A field 80 high has 20 pixels of padding on each side and text 40 high.
  const Rect inside{std::trunc(rect.x + pad), std::trunc(rect.y), std::trunc(rect.width - 2 * pad),
                    std::trunc(rect.height)};
  const bool empty = field.text().empty();
  // Stays at the left edge when the field is empty or has no label picture, which puts the caret
  // before the placeholder.
  float textEnd = inside.x;
  if (const Picture* p = pictures.Label(empty ? field.placeholder : field.text(), lineHeight, false,
                                        TextAlignment::Left, 0.0f)) {
    const Vec2 size = CanvasSize(*p, scale);
    // A text longer than the field keeps its end, where the caret is, in view.
    const float shift = empty ? 0.0f : std::min(0.0f, inside.width - size.x - kCaretWidthPx);
    DrawItem text;
    text.kind = DrawKind::Label;
    text.picture = p;
    text.rect = {inside.x + shift, rect.center().y - size.y * 0.5f, size.x, size.y};
    text.color = Rgba8::From(empty ? kFieldPlaceholder : kFieldInk);
    // The clip hides what the shift pushes out on the left: text 300 wide in a 200 wide inside
    // moves by -104, leaving 4 pixels for the caret.
    list.BeginClip(inside);
    list.Add(text);
    list.EndClip();
    if (!empty) textEnd = text.rect.x + size.x;
  }
  // The caret shows for the first 0.6 of each blink period. The phase comes from the global clock,
  // so gaining focus does not restart it.
  if (field.isFocused() && std::fmod(Time::now(), kCaretBlinkSeconds) < kCaretBlinkSeconds * 0.6) {
    DrawItem caret;
    caret.kind = DrawKind::Fill;
    caret.rect = {textEnd + 2.0f, rect.center().y - lineHeight * 0.45f, kCaretWidthPx,
                  lineHeight * 0.9f};
    caret.color = Rgba8::From(kFieldInk);
    list.Add(caret);
  }
}

void DrawText(const Text& label, const Rect& rect, ControlLook look, PictureSource& pictures,
              DrawList& list) {
  // The absolute value keeps the text height positive under a mirrored, negative y scale.
  const float lineHeight = label.fontSize * std::fabs(label.transform().lossyScale().y);
  const Picture* p =
      pictures.Label(label.text, lineHeight, label.bold, label.alignment, rect.width);
  if (!p) return;
  const float scale = pictures.pixelScale();
  const Vec2 size = CanvasSize(*p, scale);
  // Centred unless one of the next two lines replaces x. The alignment is also given to Label,
  // along with the width.
  float x = rect.center().x - size.x * 0.5f;
  if (label.alignment == TextAlignment::Left) x = rect.x;
  if (label.alignment == TextAlignment::Right) x = rect.x + rect.width - size.x;
  DrawItem text;
  text.kind = DrawKind::Label;
  text.picture = p;
  // On whole output pixels: a label copies 1:1 only there.
  text.rect = {std::floor(x * scale) / scale,
               std::floor((rect.center().y - size.y * 0.5f) * scale) / scale, size.x, size.y};
  text.color = Rgba8::From(InLook(label.color, look));
  list.Add(text);
}

}  // namespace engine
