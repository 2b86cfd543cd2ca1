/*
 * Lays out what the shops share and returns the canvas, to which a shop then adds its goods.
 * AddShopBasics first makes the camera, the pet's life, the sounds and the navigation, then the
 * canvas with its header, the day and night walls and the way back. The definition's background
 * colour serves both the camera and the day wall, and the night wall is derived from it.
 */
#include "scenes/ShopSceneKit.h"

#include "pet/ShopLight.h"
#include "scenes/DayNightKit.h"
#include "scenes/PetKit.h"
#include "scenes/ShellKit.h"
#include "scenes/StatusKit.h"
#include "scenes/UiKit.h"
#include "scenes/WorldArt.h"
#include "shell/ShopController.h"

namespace {

const char* const kHomeEmoji = "\xF0\x9F\x8F\xA0";
const char* const kLanternEmoji = "\xF0\x9F\x8F\xAE";

// The shop's walls fill the camera's view (size 5: 5.625 x 10 world units) behind the canvas.
constexpr engine::Vec2 kWallSize{5.7f, 10.2f};
constexpr int kWallOrder = -100;
constexpr float kNightShade = 0.35f;

// The shop looks like day or night by the clock, as the room does: its wall darkens under the
// stars at night, and the lantern in the header is lit only then.
void AddDayAndNight(engine::World& w, engine::SceneObject& header, const ShopSceneDef& def) {
  using engine::SpriteShape;
  // Each channel drops to 35%, then blue gains 0.12 for a bluish night: a background of 0.8 in all
  // three gives 0.28, 0.28 and 0.40.
  const engine::Color night{def.background.r * kNightShade, def.background.g * kNightShade,
                            def.background.b * kNightShade + 0.12f, 1.0f};
  engine::SpriteRenderer& day =
      art::AddPicture(w, nullptr, "dayBackground", art::Shape(SpriteShape::Rect, def.background),
                      {0.0f, 0.0f}, kWallSize, kWallOrder);
  engine::SpriteRenderer& dark =
      art::AddPicture(w, nullptr, "nightBackground", art::Shape(SpriteShape::Rect, night),
                      {0.0f, 0.0f}, kWallSize, kWallOrder);
  // The stars go one order above both walls, -99 against -100, so neither wall covers them.
  AddDayNight(w, day, dark, AddStars(w, {0.0f, 0.0f}, kWallSize, kWallOrder + 1));

  engine::Image& lantern =
      ui::AddEmojiImage(w, header, "ShopLight", kLanternEmoji, {400.0f, -40.0f}, {120.0f, 120.0f});
  lantern.gameObject().AddComponent<ShopLight>();
}

engine::SceneObject& AddHeader(engine::World& w, engine::SceneObject& canvas,
                               const ShopSceneDef& def) {
  // Centred at y 150 and 260 high, the header covers y 20 to 280, which stays within
  // kHeaderBottom.
  engine::SceneObject& header =
      ui::AddPanel(w, canvas, "header", {540.0f, 150.0f}, {1020.0f, 260.0f}).gameObject();
  ui::AddEmojiImage(w, header, "shopEmoji", def.emoji, {-380.0f, -40.0f}, {130.0f, 130.0f});
  ui::AddLabel(w, header, "title", def.title, {40.0f, -40.0f}, {700.0f, 120.0f}, ui::type::kTitle);

  AddCoins(w, header, {0.0f, 75.0f}, {340.0f, 86.0f});
  return header;
}

}  // namespace

engine::SceneObject& AddShopBasics(engine::World& w, const ShopSceneDef& def) {
  ui::AddCamera(w, 5.0f, def.background);
  // The pet is needed even though it is not drawn, because it pushes the coin count into the
  // header.
  AddPetLife(w, {.shown = false});
  AddAudioManager(w, shellkit::kShopSounds);
  AddNavigation(w);

  engine::SceneObject& canvas = ui::AddCanvas(w);
  // The header is built first, as the argument, because the lantern becomes its child.
  AddDayAndNight(w, AddHeader(w, canvas, def), def);
  ui::AddButton(w, canvas, "BackToMain", {.emoji = kHomeEmoji, .label = "Room"}, {540.0f, 1800.0f},
                {420.0f, 150.0f},
                [] {
                  // The navigation is looked up at the click, not captured, and without one the
                  // button does nothing.
                  if (ShopController* nav = ShopController::instance.get()) nav->BackToMain();
                })
      .isCancel = true;
  return canvas;
}
