#include "scenes/MainScene.h"

#include <functional>

#include "pet/ChooseBackground.h"
#include "pet/FirstTimeHint.h"
#include "pet/PetController.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/store/Prefs.h"
#include "platform/view/SpriteRenderer.h"
#include "scenes/AnimalKit.h"
#include "scenes/DayNightKit.h"
#include "scenes/InventoryPanelKit.h"
#include "scenes/NoticeKit.h"
#include "scenes/PetKit.h"
#include "scenes/SettingsKit.h"
#include "scenes/ShellExtrasKit.h"
#include "scenes/ShellKit.h"
#include "scenes/StatusKit.h"
#include "scenes/UiKit.h"
#include "scenes/WorldArt.h"
#include "shell/ShopController.h"

namespace {

using engine::SceneObject;
using engine::SpriteShape;
using engine::Vec2;

const char* const kFrameEmoji = "\xF0\x9F\x96\xBC\xEF\xB8\x8F";  // 🖼️
const char* const kPlantEmoji = "\xF0\x9F\xAA\xB4";              // 🪴
const char* const kClockEmoji = "\xF0\x9F\x95\xB0\xEF\xB8\x8F";  // 🕰️
const char* const kBearEmoji = "\xF0\x9F\xA7\xB8";               // 🧸
const char* const kBooksEmoji = "\xF0\x9F\x93\x9A";              // 📚
const char* const kCactusEmoji = "\xF0\x9F\x8C\xB5";             // 🌵
const char* const kCartEmoji = "\xF0\x9F\x9B\x92";               // 🛒
const char* const kGiftEmoji = "\xF0\x9F\x8E\x81";               // 🎁
const char* const kClinicEmoji = "\xF0\x9F\x8F\xA5";             // 🏥
const char* const kGamesEmoji = "\xF0\x9F\x8E\xAE";              // 🎮

// --- The room in the world (camera of size 5 at the origin: 5.6 units wide, 10 high) -------
// Drawing order, back to front.
constexpr int kWallOrder = -100;
// The window (its sky from -60, the drifting cloud at -50, its mullions at -40) lies between
// the wallpaper and the curtains.
constexpr int kCurtainOrder = -35;
constexpr int kWallThingOrder = -30;
constexpr int kFloorOrder = -20;
constexpr int kRugOrder = -19;
constexpr int kBasketOrder = 20;

// The wall runs from under the status card down to the floor line.
constexpr float kFloorLine = -1.45f;
// The window on the day or the night, across the wall.
constexpr SkyWindowDef kWindow;
constexpr Vec2 kPetAt{0.0f, -0.75f};
// The adopted animal's picture and tap area, before its size by age (1.4 to 2.2).
constexpr float kPetPicture = 1.35f;
constexpr Vec2 kWaterBowlAt{1.95f, -2.15f};
constexpr Vec2 kPoopAt{0.95f, -2.25f};

constexpr engine::Color kFloor{0.78f, 0.58f, 0.40f, 1.0f};
constexpr engine::Color kFloorEdge{0.62f, 0.44f, 0.30f, 1.0f};

// One wallpaper per mood of the room; each brings its own rug, curtains and keepsakes.
struct Wallpaper {
  const char* name;
  engine::Color wall;
  engine::Color stripe;
  engine::Color rug;
  engine::Color curtain;
  const char* wallThing;
  const char* cornerThing;
};
const Wallpaper kWallpapers[] = {
    {"Peach Room",
     {1.0f, 0.87f, 0.76f, 1.0f},
     {1.0f, 0.82f, 0.70f, 1.0f},
     {0.93f, 0.52f, 0.45f, 1.0f},
     {0.95f, 0.60f, 0.55f, 1.0f},
     kFrameEmoji,
     kPlantEmoji},
    {"Mint Room",
     {0.82f, 0.94f, 0.87f, 1.0f},
     {0.76f, 0.90f, 0.82f, 1.0f},
     {0.45f, 0.70f, 0.85f, 1.0f},
     {0.55f, 0.78f, 0.70f, 1.0f},
     kClockEmoji,
     kCactusEmoji},
    {"Lilac Room",
     {0.90f, 0.86f, 0.97f, 1.0f},
     {0.85f, 0.80f, 0.94f, 1.0f},
     {0.98f, 0.80f, 0.40f, 1.0f},
     {0.70f, 0.60f, 0.88f, 1.0f},
     kBooksEmoji,
     kBearEmoji},
};

// --- The screen (canvas pixels) -------------------------------------------------------------
// The status card fills the wall over the window.
constexpr Vec2 kStatusAt{540.0f, 355.0f};
constexpr Vec2 kStatusSize{1030.0f, 380.0f};
// The care row over the floor, and the ways out along the bottom.
constexpr float kCareRowY = 1540.0f;
constexpr Vec2 kToiletAt{430.0f, kCareRowY};
constexpr Vec2 kToiletSize{150.0f, 150.0f};
constexpr Vec2 kFoodToggleAt{930.0f, kCareRowY};
constexpr Vec2 kFoodToggleSize{170.0f, 170.0f};
constexpr float kNavRowY = 1790.0f;
// The notices: the ill banner under the status panel, the hints above the care row.
constexpr Vec2 kNoticeSize{1000.0f, 100.0f};
constexpr Vec2 kIllBannerAt{540.0f, 610.0f};
constexpr Vec2 kPoopHintAt{540.0f, 1130.0f};
constexpr Vec2 kBowlHintAt{540.0f, 1245.0f};
// The gear sits in the top bar, between the coins and the hearts.
constexpr Vec2 kGearAt{525.0f, kTopBar.coinsAt.y};
constexpr Vec2 kGearSize{130.0f, 130.0f};
constexpr Vec2 kNavSize{240.0f, 220.0f};

// A wallpaper: the wall with soft stripes, its rug, curtains at the window's ends and two
// keepsakes. Hidden; ChooseBackground shows one.
engine::SpriteRenderer& AddWallpaper(engine::World& w, const Wallpaper& paper) {
  const float wallTop = 5.0f;
  const float wallHeight = wallTop - kFloorLine;
  engine::SpriteRenderer& wall =
      art::AddPicture(w, nullptr, paper.name, art::Shape(SpriteShape::Rect, paper.wall),
                      {0.0f, kFloorLine + wallHeight / 2.0f}, {6.0f, wallHeight}, kWallOrder);
  SceneObject& o = wall.gameObject();
  for (int i = -3; i <= 3; ++i) {
    art::AddPicture(w, &o, "stripe", art::Shape(SpriteShape::Rect, paper.stripe), {i * 0.9f, 0.0f},
                    {0.32f, wallHeight}, kWallOrder + 1);
  }
  const float localFloor = -wallHeight / 2.0f;
  art::AddPicture(w, &o, "rug", art::Shape(SpriteShape::Circle, paper.rug),
                  {kPetAt.x, localFloor - 0.75f}, {3.6f, 0.95f}, kRugOrder);
  const float windowY = kWindow.center.y - (kFloorLine + wallHeight / 2.0f);
  for (float side : {-1.0f, 1.0f}) {
    art::AddPicture(w, &o, "curtain", art::Shape(SpriteShape::RoundedRect, paper.curtain),
                    {side * 2.55f, windowY - 0.1f}, {0.6f, kWindow.size.y + 0.5f}, kCurtainOrder);
  }
  art::AddPicture(w, &o, "wallThing", art::Emoji(paper.wallThing), {1.75f, localFloor + 1.3f},
                  {0.75f, 0.75f}, kWallThingOrder);
  art::AddPicture(w, &o, "cornerThing", art::Emoji(paper.cornerThing), {-1.35f, localFloor + 0.45f},
                  {0.9f, 0.9f}, kWallThingOrder);
  o.SetActive(false);
  return wall;
}

void AddRoom(engine::World& w) {
  auto* backgrounds = w.CreateObject("ChooseBackground").AddComponent<ChooseBackground>();
  for (const Wallpaper& paper : kWallpapers) {
    backgrounds->backgrounds.push_back(AddWallpaper(w, paper).self());
  }

  const float floorDepth = 5.0f + kFloorLine;
  art::AddPicture(w, nullptr, "floor", art::Shape(SpriteShape::Rect, kFloor),
                  {0.0f, kFloorLine - floorDepth / 2.0f}, {6.0f, floorDepth}, kFloorOrder - 1);
  art::AddPicture(w, nullptr, "skirting", art::Shape(SpriteShape::Rect, kFloorEdge),
                  {0.0f, kFloorLine}, {6.0f, 0.12f}, kFloorOrder);
}

// The pet, drawn large, with everything that lives around it.
void AddPetAndCare(engine::World& w) {
  PetLife life = AddPetLife(w, {.position = kPetAt});
  life.pet.GetComponent<engine::BoxCollider2D>()->size = {kPetPicture, kPetPicture};
  // The heart rises by the larger picture's ear.
  life.controller.heartPosition->transform().SetLocalPosition({0.45f, 0.85f});
  AddAdoptedAnimal(w, life.pet, nullptr, kPetPicture);
  AddFirstMeetBasket(w, kPetAt, kBasketOrder);
  AddAccessories(w);
  AddWaterBowl(w, kWaterBowlAt);
  AddPoop(w, kPoopAt, life.pet);
}

void AddNavButton(engine::World& w, SceneObject& canvas, const char* name, const char* emoji,
                  const char* label, float x, void (ShopController::*go)()) {
  ui::AddButton(w, canvas, name, {.emoji = emoji, .label = label}, {x, kNavRowY}, kNavSize, [go] {
    if (ShopController* nav = ShopController::instance.get()) (nav->*go)();
  });
}

void AddScreen(engine::World& w) {
  SceneObject& canvas = ui::AddCanvas(w);
  AddCoins(w, canvas, kTopBar.coinsAt, kTopBar.coinsSize);
  AddHearts(w, canvas, kTopBar.badgeAt, kTopBar.badgeSize);
  AddStatusPanel(w, canvas, kStatusAt, kStatusSize);

  AddRoomLamp(w, canvas, {.switchCenter = {180.0f, kCareRowY}});
  AddToiletButton(w, canvas, kToiletAt, kToiletSize);

  AddNavButton(w, canvas, "GoToShop", kCartEmoji, "Shop", 150.0f, &ShopController::GoToShop);
  AddNavButton(w, canvas, "GoToPetShop", kGiftEmoji, "Toys", 410.0f, &ShopController::GoToPetShop);
  AddNavButton(w, canvas, "GoToClinic", kClinicEmoji, "Clinic", 670.0f,
               &ShopController::GoToClinic);
  AddNavButton(w, canvas, "GameSelect", kGamesEmoji, "Play", 930.0f, &ShopController::GameSelect);

  AddIllBanner(w, canvas, kIllBannerAt, kNoticeSize);
  AddHint(w, canvas, hints::kBowl, "Tap the bowl to fill it", kBowlHintAt, kNoticeSize);
  AddHint(w, canvas, hints::kPoop, "Tap a poop to clean it", kPoopHintAt, kNoticeSize,
          [] { return engine::Prefs::GetInt("Poop") == 1; });

  AddInventoryPanel(w, canvas, {.toggleCenter = kFoodToggleAt, .toggleSize = kFoodToggleSize});
  // Last, so the settings open over everything else, the food panel included.
  AddSettingsMenu(w, canvas, kGearAt, kGearSize);
}

}  // namespace

void BuildMainScene(engine::World& w) {
  AddNavigation(w);
  AddCues(w, AddAudioManager(w, shellkit::kRoomSounds), shellkit::kRoomCues);
  ui::AddCamera(w, 5.0f, kFloor);
  AddRoom(w);
  AddSkyWindow(w, kWindow);
  AddCloud(w, kCloudAcrossTheWindow);
  AddPetAndCare(w);
  AddScreen(w);
  AddAwayCard(w);
}
