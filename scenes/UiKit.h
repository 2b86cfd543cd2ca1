#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"
#include "platform/view/Button.h"
#include "platform/view/Color.h"
#include "platform/view/Image.h"
#include "platform/view/Text.h"

// The look shared by every scene: one palette, one type scale, and builders for the pieces a
// portrait screen is made of. Positions and sizes are canvas pixels of the 1080 x 1920 canvas
// (origin top-left, y down), local to the parent; a canvas object sits at (0, 0).
namespace ui {

// Warm, soft colours: cream panels on a pastel room, dark cocoa text, one accent per meaning.
namespace palette {
inline constexpr engine::Color kInk{0.24f, 0.16f, 0.13f, 1.0f};
inline constexpr engine::Color kInkOnDark{1.0f, 0.98f, 0.94f, 1.0f};
inline constexpr engine::Color kPanel{1.0f, 0.97f, 0.90f, 0.94f};
inline constexpr engine::Color kPanelEdge{0.85f, 0.72f, 0.58f, 1.0f};
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr engine::Color kButton{1.0f, 0.80f, 0.45f, 1.0f};
inline constexpr engine::Color kButtonCool{0.55f, 0.78f, 0.98f, 1.0f};
inline constexpr engine::Color kGood{0.42f, 0.80f, 0.45f, 1.0f};
inline constexpr engine::Color kBad{0.93f, 0.38f, 0.36f, 1.0f};
inline constexpr engine::Color kCoin{0.98f, 0.78f, 0.18f, 1.0f};
inline constexpr engine::Color kTrack{0.88f, 0.82f, 0.74f, 1.0f};
}  // namespace palette

// Line heights, canvas pixels.
namespace type {
inline constexpr float kTitle = 96.0f;
inline constexpr float kHeading = 72.0f;
inline constexpr float kBody = 54.0f;
inline constexpr float kSmall = 42.0f;
}  // namespace type

// A scene's camera, named "Main Camera", at the world origin. Size: half the view height in
// world units.
engine::SceneObject& AddCamera(engine::World& w, float orthographicSize = 5.0f,
                               engine::Color background = {0.99f, 0.93f, 0.84f, 1.0f});

// A canvas root named "Canvas" (or `name`) at (0, 0); a higher order draws on top.
engine::SceneObject& AddCanvas(engine::World& w, int sortingOrder = 0, std::string name = "Canvas");

// A bare UI rectangle: an object with a RectTransform.
engine::SceneObject& AddRect(engine::World& w, engine::SceneObject& parent, std::string name,
                             engine::Vec2 center, engine::Vec2 size);

// A text label on an object of its own.
engine::Text& AddLabel(engine::World& w, engine::SceneObject& parent, std::string name,
                       std::string text, engine::Vec2 center, engine::Vec2 size,
                       float fontSize = type::kBody, engine::Color color = palette::kInk,
                       engine::TextAlignment alignment = engine::TextAlignment::Center);

// A rounded panel; blocks taps to what lies under it.
engine::Image& AddPanel(engine::World& w, engine::SceneObject& parent, std::string name,
                        engine::Vec2 center, engine::Vec2 size,
                        engine::Color color = palette::kPanel);

// A plain rectangle over the whole canvas, square to its corners, that dims what lies under
// it and blocks taps to it: the backdrop of a menu or an end panel.
engine::Image& AddShade(engine::World& w, engine::SceneObject& parent, std::string name,
                        engine::Color color = palette::kShade);

// A picture of one emoji, which lets taps through.
engine::Image& AddEmojiImage(engine::World& w, engine::SceneObject& parent, std::string name,
                             std::string emoji, engine::Vec2 center, engine::Vec2 size);

// What a button shows: an emoji above (or left of) a label, either may be empty.
struct ButtonLook {
  std::string emoji;
  std::string label;
  engine::Color color = palette::kButton;
  float fontSize = type::kBody;
};

// A rounded button named `name` (so scripts can `click` it) that runs `action` when tapped.
// Its children: "emoji" (an Image) when the look has an emoji, "label" (a Text) when it has a
// label. The action is configured, so removing run-time listeners keeps it.
engine::Button& AddButton(engine::World& w, engine::SceneObject& parent, std::string name,
                          const ButtonLook& look, engine::Vec2 center, engine::Vec2 size,
                          std::function<void()> action = {});

// A button as above whose tap calls `operation` on `target`, or does nothing once the target
// no longer exists.
template <class Target>
engine::Button& AddButton(engine::World& w, engine::SceneObject& parent, std::string name,
                          const ButtonLook& look, engine::Vec2 center, engine::Vec2 size,
                          engine::Handle<Target> target, void (Target::*operation)()) {
  return AddButton(w, parent, std::move(name), look, center, size, [target, operation] {
    if (Target* t = target.get()) (t->*operation)();
  });
}

// A horizontal bar: a track with a fill Image named `name` filled from the left; returns the
// fill, whose fillAmount the game sets.
engine::Image& AddBar(engine::World& w, engine::SceneObject& parent, std::string name,
                      engine::Vec2 center, engine::Vec2 size, engine::Color fill);

}  // namespace ui
