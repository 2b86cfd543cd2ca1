/*
 * Assembles the clinic in two layers: a room in world units, with the pet on a table, and a canvas
 * in pixels with the coins, the health badge, the title and the care card. BuildClinic sets up
 * navigation, sound and camera first, then the room and the pet, and last the canvas, which has to
 * exist before the panels that are put on it. The room's parts are placed from the floor line and
 * the table position, so moving either constant moves what rests on it.
 */
#include "scenes/ClinicScene.h"

#include "platform/view/SpriteRenderer.h"
#include "scenes/AnimalKit.h"
#include "scenes/DayNightKit.h"
#include "scenes/PetKit.h"
#include "scenes/ShellKit.h"
#include "scenes/StatusKit.h"
#include "scenes/UiKit.h"
#include "scenes/WorldArt.h"
#include "shell/ShopController.h"

namespace {

using engine::SceneObject;
using engine::SpriteShape;
using engine::Vec2;

const char* const kVetEmoji =
    "\xF0\x9F\xA7\x91\xE2\x80\x8D\xE2\x9A\x95\xEF\xB8\x8F";  // 🧑‍⚕️
const char* const kStethoscopeEmoji = "\xF0\x9F\xA9\xBA";    // 🩺
const char* const kBandageEmoji = "\xF0\x9F\xA9\xB9";        // 🩹
const char* const kClinicEmoji = "\xF0\x9F\x8F\xA5";         // 🏥
const char* const kPlantEmoji = "\xF0\x9F\xAA\xB4";          // 🪴
const char* const kHomeEmoji = "\xF0\x9F\x8F\xA0";           // 🏠

// World, back to front.
constexpr int kWallOrder = -100;
constexpr int kFurnitureOrder = -10;
constexpr int kPetOrder = 10;

constexpr float kFloorLine = -1.25f;
constexpr Vec2 kTableAt{0.45f, -0.55f};
constexpr Vec2 kPetAt{0.45f, 0.3f};
constexpr float kPetScale = 2.0f;

constexpr engine::Color kWall{0.86f, 0.95f, 0.95f, 1.0f};
constexpr engine::Color kTile{0.78f, 0.90f, 0.91f, 1.0f};
constexpr engine::Color kFloor{0.80f, 0.84f, 0.88f, 1.0f};
constexpr engine::Color kTable{0.96f, 0.97f, 1.0f, 1.0f};
constexpr engine::Color kTableLeg{0.55f, 0.60f, 0.68f, 1.0f};

// Canvas.
constexpr Vec2 kTitleAt{540.0f, 250.0f};
constexpr Vec2 kCardAt{540.0f, 1560.0f};
constexpr Vec2 kCardSize{980.0f, 620.0f};

// Tiled walls, a window with the day or the night, the vet beside the table.
void AddExamRoom(engine::World& w) {
  // The wall is 6.25 high and centred at 1.875, so it runs from the floor line to 5. The floor
  // below fills the rest, from -5 to -1.25.
  const float wallHeight = 5.0f - kFloorLine;
  art::AddPicture(w, nullptr, "wall", art::Shape(SpriteShape::Rect, kWall),
                  {0.0f, kFloorLine + wallHeight / 2.0f}, {6.0f, wallHeight}, kWallOrder);
  // Lines fall every half unit from -0.75 to 4.75, twelve in all. These steps are exact in a
  // float, so rounding neither adds nor drops one.
  for (float y = kFloorLine + 0.5f; y < 5.0f; y += 0.5f) {
    art::AddPicture(w, nullptr, "tileLine", art::Shape(SpriteShape::Rect, kTile), {0.0f, y},
                    {6.0f, 0.04f}, kWallOrder + 1);
  }
  art::AddPicture(w, nullptr, "floor", art::Shape(SpriteShape::Rect, kFloor),
                  {0.0f, (kFloorLine - 5.0f) / 2.0f}, {6.0f, 5.0f + kFloorLine}, kWallOrder + 2);

  // The default window draws from -90 to -40, which puts it over the wall and floor (-100 to -98)
  // and behind the furniture at -10.
  AddSkyWindow(w);

  art::AddPicture(w, nullptr, "sign", art::Emoji(kClinicEmoji), {1.95f, -0.2f}, {0.9f, 0.9f},
                  kFurnitureOrder);
  art::AddPicture(w, nullptr, "stethoscope", art::Emoji(kStethoscopeEmoji), {-0.55f, -0.2f},
                  {0.6f, 0.6f}, kFurnitureOrder);
  art::AddPicture(w, nullptr, "plant", art::Emoji(kPlantEmoji), {2.2f, kFloorLine + 0.4f},
                  {0.9f, 0.9f}, kFurnitureOrder);
  art::AddPicture(w, nullptr, "vet", art::Emoji(kVetEmoji), {-1.7f, -0.3f}, {2.0f, 2.0f},
                  kFurnitureOrder);

  SceneObject& table =
      art::AddPicture(w, nullptr, "table", art::Shape(SpriteShape::RoundedRect, kTable), kTableAt,
                      {2.4f, 0.3f}, kFurnitureOrder + 2)
          .gameObject();
  // Positions are relative to the table's centre. Each leg is 0.7 long and centred 0.35 below it,
  // so it spans from the floor line up to the middle of the top, which hides the upper end by its
  // higher order.
  for (float x : {-0.95f, 0.95f}) {
    art::AddPicture(w, &table, "leg", art::Shape(SpriteShape::Rect, kTableLeg),
                    {x, (kFloorLine - kTableAt.y) / 2.0f}, {0.12f, kTableAt.y - kFloorLine},
                    kFurnitureOrder + 1);
  }
  art::AddPicture(w, &table, "bandage", art::Emoji(kBandageEmoji), {0.95f, 0.32f}, {0.4f, 0.4f},
                  kPetOrder + 1);
}

// The price and the heal button, then the way home.
void AddCareCard(engine::World& w, SceneObject& canvas) {
  SceneObject& card = ui::AddPanel(w, canvas, "clinicCard", kCardAt, kCardSize).gameObject();
  ui::AddLabel(w, card, "clinicHint", "Feeling poorly? One visit makes your pet well again.",
               {0.0f, -215.0f}, {880.0f, 150.0f}, ui::type::kBody);
  // The rows are offsets from the card's centre, with y growing downwards. The heal button covers
  // -110 to 70, between the hint ending at -140 and the home button starting at 115.
  AddHealButton(w, card, {0.0f, -20.0f}, {760.0f, 180.0f});
  ui::AddButton(
      w, card, "BackToMain",
      {.emoji = kHomeEmoji, .label = "Back to the room", .color = ui::palette::kButtonCool},
      {0.0f, 195.0f}, {760.0f, 160.0f},
      [] {
        // The controller is looked up at the tap, not when the button is built; without one the
        // tap does nothing.
        if (ShopController* nav = ShopController::instance.get()) nav->BackToMain();
      })
      .isCancel = true;
}

}  // namespace

void BuildClinic(engine::World& w) {
  AddNavigation(w);
  AddAudioManager(w, shellkit::kShopSounds);
  ui::AddCamera(w, 5.0f, kWall);
  AddExamRoom(w);
  PetLife life = AddPetLife(w, {.position = kPetAt});
  // The scale doubles the animals' default side of 1 to 2 units. Their square then reaches down to
  // -0.7, in front of the table top.
  life.pet.transform().SetLocalScale({kPetScale, kPetScale});
  AddAdoptedAnimal(w, life.pet);

  SceneObject& canvas = ui::AddCanvas(w);
  AddCoins(w, canvas, kTopBar.coinsAt, kTopBar.coinsSize);
  SceneObject& health =
      ui::AddPanel(w, canvas, "health", kTopBar.badgeAt, kTopBar.badgeSize).gameObject();
  ui::AddLabel(w, health, "healthLabel", "Health", {-50.0f, 0.0f}, {200.0f, 100.0f},
               ui::type::kBody);
  AddHealthFace(w, health, {110.0f, 0.0f}, 90.0f);
  ui::AddLabel(w, canvas, "title", "Pet Clinic", kTitleAt, {900.0f, 150.0f}, ui::type::kTitle)
      .bold = true;
  AddCareCard(w, canvas);
}
