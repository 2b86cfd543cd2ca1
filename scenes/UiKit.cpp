/*
 * Builds the shared pieces of a screen out of objects, rectangles, images and texts. Labels,
 * panels, shades and emoji pictures all start from AddRect, which sets the position and size;
 * buttons and bars are in turn put together from those pieces. Each builder returns a reference to
 * what it made, so the caller can adjust it or take a handle.
 */
#include "scenes/UiKit.h"

#include <utility>

#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/CanvasSize.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Sprite.h"

namespace ui {

namespace {

engine::Sprite Rounded(std::string name) {
  engine::Sprite sprite;
  sprite.name = std::move(name);
  sprite.shape = engine::SpriteShape::RoundedRect;
  return sprite;
}

}  // namespace

engine::SceneObject& AddCamera(engine::World& w, float orthographicSize, engine::Color background) {
  engine::SceneObject& o = w.CreateObject("Main Camera");
  auto* camera = o.AddComponent<engine::Camera>();
  camera->orthographicSize = orthographicSize;
  camera->backgroundColor = background;
  return o;
}

engine::SceneObject& AddCanvas(engine::World& w, int sortingOrder, std::string name) {
  engine::SceneObject& o = w.CreateObject(std::move(name));
  o.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return o;
}

engine::SceneObject& AddRect(engine::World& w, engine::SceneObject& parent, std::string name,
                             engine::Vec2 center, engine::Vec2 size) {
  engine::SceneObject& o = w.CreateObject(std::move(name), &parent);
  o.transform().SetLocalPosition(center);
  o.AddComponent<engine::RectTransform>()->size = size;
  return o;
}

engine::Text& AddLabel(engine::World& w, engine::SceneObject& parent, std::string name,
                       std::string text, engine::Vec2 center, engine::Vec2 size, float fontSize,
                       engine::Color color, engine::TextAlignment alignment) {
  auto* label = AddRect(w, parent, std::move(name), center, size).AddComponent<engine::Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  return *label;
}

engine::Image& AddPanel(engine::World& w, engine::SceneObject& parent, std::string name,
                        engine::Vec2 center, engine::Vec2 size, engine::Color color) {
  // The name is copied here because the sprite below takes it too; moving it already would leave
  // the sprite's name unspecified.
  auto* image = AddRect(w, parent, name, center, size).AddComponent<engine::Image>();
  image->sprite = Rounded(std::move(name));
  image->color = color;
  return *image;
}

engine::Image& AddShade(engine::World& w, engine::SceneObject& parent, std::string name,
                        engine::Color color) {
  // A rectangle is placed by its centre, so half the canvas size covers it exactly when the parent
  // sits at the canvas origin. No sprite is set, which keeps the corners square.
  auto* image = AddRect(w, parent, std::move(name),
                        {engine::kCanvasWidth / 2.0f, engine::kCanvasHeight / 2.0f},
                        {engine::kCanvasWidth, engine::kCanvasHeight})
                    .AddComponent<engine::Image>();
  image->color = color;
  return *image;
}

engine::Image& AddEmojiImage(engine::World& w, engine::SceneObject& parent, std::string name,
                             std::string emoji, engine::Vec2 center, engine::Vec2 size) {
  auto* image = AddRect(w, parent, name, center, size).AddComponent<engine::Image>();
  engine::Sprite sprite;
  sprite.name = std::move(name);
  sprite.emoji = std::move(emoji);
  image->sprite = std::move(sprite);
  // Lets a tap on a button's emoji reach the button's face behind it.
  image->raycastTarget = false;
  return *image;
}

engine::Button& AddButton(engine::World& w, engine::SceneObject& parent, std::string name,
                          const ButtonLook& look, engine::Vec2 center, engine::Vec2 size,
                          std::function<void()> action) {
  engine::Image& face = AddPanel(w, parent, std::move(name), center, size, look.color);
  engine::SceneObject& o = face.gameObject();
  auto* button = o.AddComponent<engine::Button>();
  // An empty function is not added, since calling one would throw.
  if (action) button->onClick.AddConfigured(std::move(action));

  const bool both = !look.emoji.empty() && !look.label.empty();
  // Tall buttons stack the emoji over the label; wide ones put it on the left.
  const bool stacked = size.y >= size.x * 0.8f;
  // Beside a label the emoji's size follows the height; alone, it follows the shorter side. A 300
  // x 300 button stacks: the emoji is 150 wide, centred at y -51, and the label's box is 105 high,
  // centred at y 90. A 400 x 120 button does not, as 120 is below 320: its emoji is 84 wide,
  // centred at x -140.
  const float emojiSide =
      both ? (stacked ? size.y * 0.5f : size.y * 0.7f) : std::min(size.x, size.y) * 0.7f;
  if (!look.emoji.empty()) {
    engine::Vec2 at{0.0f, 0.0f};
    if (both)
      at = stacked ? engine::Vec2{0.0f, -size.y * 0.17f}
                   : engine::Vec2{-size.x * 0.5f + size.y * 0.5f, 0.0f};
    AddEmojiImage(w, o, "emoji", look.emoji, at, {emojiSide, emojiSide});
  }
  if (!look.label.empty()) {
    engine::Vec2 at{0.0f, 0.0f};
    engine::Vec2 box{size.x * 0.9f, size.y};
    if (both && stacked) {
      at = {0.0f, size.y * 0.3f};
      box = {size.x * 0.95f, size.y * 0.35f};
    } else if (both) {
      at = {size.y * 0.35f, 0.0f};
      box = {size.x - size.y * 0.9f, size.y};
    }
    // A look with only a label keeps the centred box, at nine tenths of the button's width.
    AddLabel(w, o, "label", look.label, at, box, look.fontSize);
  }
  return *button;
}

engine::Image& AddBar(engine::World& w, engine::SceneObject& parent, std::string name,
                      engine::Vec2 center, engine::Vec2 size, engine::Color fill) {
  engine::Image& track = AddPanel(w, parent, name + " track", center, size, palette::kTrack);
  track.raycastTarget = false;
  // The fill is a child of the track with the same size and centre, so moving the track moves
  // both. Only the fill bears the plain name.
  engine::Image& bar = AddPanel(w, track.gameObject(), std::move(name), {0.0f, 0.0f}, size, fill);
  bar.raycastTarget = false;
  return bar;
}

}  // namespace ui
