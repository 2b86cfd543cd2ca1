/*
 * Builds the parts that change with day and night, and the room's lamp, and wires them to their
 * controllers. AddSkyWindow draws both skies in the same place, gets its stars from AddStars and
 * passes everything on to AddDayNight, which creates the world's light and the controller that is
 * given these parts. AddRoomLamp stands apart from that: it joins a lamp in the world to a switch
 * on the canvas through the switch's change handler. Parts are linked by handles, so the objects
 * must be made before the controllers are filled in.
 */
#include "scenes/DayNightKit.h"

#include <algorithm>

#include "pet/GlobalLightController.h"
#include "pet/LightController.h"
#include "platform/view/GlobalLight2D.h"
#include "platform/view/PointLight2D.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Toggle.h"
#include "scenes/UiKit.h"
#include "scenes/WorldArt.h"

namespace {

using engine::Vec2;

const char* const kTwinkleEmoji = "\xE2\x9C\xA8";          // ✨
const char* const kStarEmoji = "\xE2\xAD\x90";             // ⭐
const char* const kSunEmoji = "\xE2\x98\x80\xEF\xB8\x8F";  // ☀️
const char* const kMoonEmoji = "\xF0\x9F\x8C\x99";         // 🌙
const char* const kBulbEmoji = "\xF0\x9F\x92\xA1";         // 💡

// The light's colour is scaled by its intensity: by day (1.0) every channel is at least 1,
// which is plain daylight; at night (0.2) it leaves a soft blue dusk.
constexpr engine::Color kDuskLight{2.1f, 2.3f, 3.4f, 1.0f};

constexpr engine::Color kDaySky{0.62f, 0.84f, 0.98f, 1.0f};
constexpr engine::Color kNightSky{0.14f, 0.18f, 0.40f, 1.0f};
constexpr engine::Color kWindowFrame{1.0f, 0.99f, 0.96f, 1.0f};
constexpr engine::Color kPole{0.36f, 0.27f, 0.22f, 1.0f};
constexpr engine::Color kShadeOff{0.93f, 0.88f, 0.78f, 1.0f};
constexpr engine::Color kShadeLit{1.0f, 0.90f, 0.45f, 1.0f};
constexpr engine::Color kWarmGlow{1.0f, 0.85f, 0.45f, 0.85f};

}  // namespace

GlobalLightController& AddDayNight(engine::World& w, engine::SpriteRenderer& dayBackground,
                                   engine::SpriteRenderer& nightBackground,
                                   engine::SceneObject& stars) {
  auto* light = w.CreateObject("globalLight").AddComponent<engine::GlobalLight2D>();
  // At an intensity of 0.2 the channels come to 0.42, 0.46 and 0.68, so blue stays the strongest.
  light->color = kDuskLight;
  auto* look = w.CreateObject("GlobalLightController").AddComponent<GlobalLightController>();
  look->globalLight = light->self();
  look->dayBackground = dayBackground.self();
  look->nightBackground = nightBackground.self();
  look->stars = stars.handle();
  return *look;
}

GlobalLightController& AddSkyWindow(engine::World& w, const SkyWindowDef& def) {
  using engine::SpriteShape;
  // The glass is 0.1 smaller than the window on each side. The frame is also made 0.2 taller than
  // the window, so it shows 0.1 at the left and right but 0.2 above and below.
  const Vec2 glass = def.size - Vec2{0.2f, 0.2f};
  art::AddPicture(w, nullptr, "windowFrame", art::Shape(SpriteShape::RoundedRect, kWindowFrame),
                  def.center, {def.size.x, def.size.y + 0.2f}, def.skyOrder - 30);
  // The sun and the moon stand in the upper right pane.
  const Vec2 skyThingAt{glass.x / 2.0f - 0.9f, glass.y / 2.0f - 0.55f};
  // Limits the sun by the height of the glass so that it fits a low window: the default glass is
  // 1.3 high, which gives 0.715 instead of 0.8.
  const float skyThingSide = std::min(0.8f, glass.y * 0.55f);
  engine::SpriteRenderer& day =
      art::AddPicture(w, nullptr, "dayBackground", art::Shape(SpriteShape::Rect, kDaySky),
                      def.center, glass, def.skyOrder);
  // A child of the day sky, so hiding that sky hides the sun with it. The moon hangs under the
  // night sky in the same way.
  art::AddPicture(w, &day.gameObject(), "sun", art::Emoji(kSunEmoji), skyThingAt,
                  {skyThingSide, skyThingSide}, def.skyOrder + 2);
  // Has the same place, size and order as the day sky, so the two are meant to be shown one at a
  // time.
  engine::SpriteRenderer& night =
      art::AddPicture(w, nullptr, "nightBackground", art::Shape(SpriteShape::Rect, kNightSky),
                      def.center, glass, def.skyOrder);
  art::AddPicture(w, &night.gameObject(), "moon", art::Emoji(kMoonEmoji), skyThingAt,
                  {skyThingSide * 0.9f, skyThingSide * 0.9f}, def.skyOrder + 2);
  // The stars are an object of their own and not a child of the night sky, so hiding that sky does
  // not hide them; the controller gets their handle separately. The smaller rectangle keeps them
  // off the frame.
  engine::SceneObject& stars = AddStars(w, def.center, glass - Vec2{0.4f, 0.3f}, def.skyOrder + 4);
  for (float x : def.mullions) {
    art::AddPicture(w, nullptr, "mullion", art::Shape(SpriteShape::Rect, kWindowFrame),
                    {def.center.x + x, def.center.y}, {0.1f, def.size.y}, def.frameOrder);
  }
  // The sill's top edge meets the lower end of the mullions: with the default window, both are at
  // y 0.45.
  art::AddPicture(w, nullptr, "sill", art::Shape(SpriteShape::RoundedRect, kWindowFrame),
                  {def.center.x, def.center.y - def.size.y / 2.0f - 0.08f}, {def.size.x, 0.16f},
                  def.frameOrder);
  return AddDayNight(w, day, night, stars);
}

engine::SceneObject& AddStars(engine::World& w, Vec2 center, Vec2 size, int order) {
  engine::SceneObject& stars = w.CreateObject("stars");
  stars.transform().SetPosition(center);
  // A fixed scatter, as fractions of the rectangle: the sky looks the same at every visit.
  struct Twinkle {
    float x, y, side;
    // Picks the emoji only; the size comes from `side`, so a star marked big can be smaller than a
    // twinkle.
    bool big;
  };
  const Twinkle scatter[] = {{-0.42f, 0.30f, 0.22f, false}, {-0.18f, -0.20f, 0.16f, false},
                             {0.05f, 0.34f, 0.26f, true},   {0.30f, -0.05f, 0.18f, false},
                             {0.44f, 0.36f, 0.14f, false},  {-0.30f, 0.02f, 0.12f, true},
                             {0.18f, -0.36f, 0.14f, false}, {-0.46f, -0.34f, 0.18f, false}};
  for (const Twinkle& t : scatter) {
    // Only the positions stretch with the rectangle, while the sides stay in world units. In a
    // rectangle 5.1 by 1.0, the first twinkle lands 2.142 left of the centre and 0.30 above it.
    art::AddPicture(w, &stars, "star", art::Emoji(t.big ? kStarEmoji : kTwinkleEmoji),
                    {t.x * size.x, t.y * size.y}, {t.side, t.side}, order);
  }
  return stars;
}

LightController& AddRoomLamp(engine::World& w, engine::SceneObject& canvas, const LampDef& def) {
  engine::SceneObject& lampStand = w.CreateObject("floorLamp");
  lampStand.transform().SetPosition(def.foot);
  // Half the shade's 0.6 is taken off, so that its top edge ends exactly at `height`: for 2.6 the
  // shade is centred at 2.3. The pole ends at that centre, behind the shade.
  const float shadeY = def.height - 0.3f;
  art::AddPicture(w, &lampStand, "lampBase", art::Shape(engine::SpriteShape::RoundedRect, kPole),
                  {0.0f, 0.05f}, {0.7f, 0.14f}, def.sortingOrder);
  art::AddPicture(w, &lampStand, "lampPole", art::Shape(engine::SpriteShape::Rect, kPole),
                  {0.0f, shadeY / 2.0f}, {0.08f, shadeY}, def.sortingOrder);
  art::AddPicture(w, &lampStand, "lampShade",
                  art::Shape(engine::SpriteShape::RoundedRect, kShadeOff), {0.0f, shadeY},
                  {0.95f, 0.6f}, def.sortingOrder + 1);

  // The lit lamp: a warm shade and its glow, over the dark shade.
  engine::SceneObject& lit = w.CreateObject("lampObj", &lampStand);
  lit.transform().SetLocalPosition({0.0f, shadeY});
  art::AddPicture(w, &lit, "litShade", art::Shape(engine::SpriteShape::RoundedRect, kShadeLit),
                  {0.0f, 0.0f}, {0.95f, 0.6f}, def.sortingOrder + 2);
  auto* glow = lit.AddComponent<engine::PointLight2D>();
  glow->color = kWarmGlow;
  glow->intensity = 0.9f;
  glow->radius = 2.4f;
  // Hides the lit shade and the glow together, since both belong to this object; the dark shade
  // underneath then shows.
  lit.SetActive(false);

  // The switch: its check box on the left, a bulb and a word after it.
  engine::SceneObject& pill =
      ui::AddPanel(w, canvas, "lampSwitch", def.switchCenter, def.switchSize).gameObject();
  // The whole pill but a margin takes the tap; the box is drawn as tall as the tap area.
  const float box = def.switchSize.y - 10.0f;
  const float width = def.switchSize.x - 20.0f;
  engine::SceneObject& switchObject =
      ui::AddRect(w, pill, "toggleLight", {0.0f, 0.0f}, {width, box});
  auto* toggle = switchObject.AddComponent<engine::Toggle>();
  // The switch lights the lamp and shows it lit; the controller remembers what is shown.
  toggle->onValueChanged.AddConfigured([lamp = lit.handle(), light = glow->self()](bool on) {
    // The handler holds handles and checks each one at the call, so a toggle after the lamp is
    // gone does nothing.
    if (engine::PointLight2D* l = light.get()) l->SetEnabled(on);
    if (engine::SceneObject* shown = lamp.get()) shown->SetActive(on);
  });
  const float left = -width / 2.0f;
  // With the default switch the box takes 140 of the 325 width and ends at -22.5. The bulb is 60.2
  // wide and centred at 13.6, which leaves a gap of about 6 after the box.
  const float bulb = box * 0.43f;
  ui::AddEmojiImage(w, switchObject, "bulb", kBulbEmoji, {left + box + bulb * 0.6f, 0.0f},
                    {bulb, bulb});
  // The label takes what is left up to the right edge, from about 49.7 to 162.5, so a longer word
  // needs a wider switch.
  const float labelLeft = left + box + bulb * 1.2f;
  ui::AddLabel(w, switchObject, "label", "Lamp", {(labelLeft + width / 2.0f) / 2.0f, 0.0f},
               {width / 2.0f - labelLeft, box}, ui::type::kSmall, ui::palette::kInk,
               engine::TextAlignment::Left);

  auto* controller = w.CreateObject("LightController").AddComponent<LightController>();
  controller->lamp = glow->self();
  controller->lampObj = lit.handle();
  controller->toggleLight = toggle->self();
  return *controller;
}
