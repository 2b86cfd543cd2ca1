#include "scenes/StartMenuScene.h"

#include <string>

#include "pet/ChoosePet.h"
#include "pet/FarewellLine.h"
#include "pet/GetPetName.h"
#include "platform/core/AppInfo.h"
#include "platform/view/Image.h"
#include "platform/view/InputField.h"
#include "platform/view/SpriteRenderer.h"
#include "scenes/AnimalKit.h"
#include "scenes/DayNightKit.h"
#include "scenes/PetKit.h"
#include "scenes/ShellExtrasKit.h"
#include "scenes/ShellKit.h"
#include "scenes/UiKit.h"
#include "scenes/WorldArt.h"
#include "shell/ShopController.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

const char* const kSunEmoji = "\xE2\x98\x80\xEF\xB8\x8F";  // ☀️
const char* const kMoonEmoji = "\xF0\x9F\x8C\x99";         // 🌙
const char* const kTreeEmoji = "\xF0\x9F\x8C\xB3";         // 🌳
const char* const kDaisyEmoji = "\xF0\x9F\x8C\xBC";        // 🌼
const char* const kTulipEmoji = "\xF0\x9F\x8C\xB7";        // 🌷
const char* const kHouseEmoji = "\xF0\x9F\x8F\xA1";        // 🏡
const char* const kDogFaceEmoji = "\xF0\x9F\x90\xB6";      // 🐶
const char* const kCatFaceEmoji = "\xF0\x9F\x90\xB1";      // 🐱
const char* const kPartyEmoji = "\xF0\x9F\x8E\x89";        // 🎉

// World: the sky fills the view; the hill's top is the ground line the pet sits on.
constexpr int kSkyOrder = -100;
constexpr int kSkyThingOrder = -90;
constexpr int kStarOrder = -80;
constexpr int kHillOrder = -20;
constexpr int kFlowerOrder = -10;
constexpr Vec2 kPetAt{0.0f, 0.05f};
// The animal on the hill, drawn a little larger than in its first days in the room.
constexpr float kPetScale = 2.3f;

constexpr engine::Color kDaySky{0.60f, 0.82f, 0.98f, 1.0f};
constexpr engine::Color kNightSky{0.16f, 0.20f, 0.42f, 1.0f};
constexpr engine::Color kHill{0.52f, 0.80f, 0.42f, 1.0f};
constexpr engine::Color kFarHill{0.62f, 0.86f, 0.50f, 1.0f};
constexpr engine::Color kWelcome{1.0f, 0.95f, 0.86f, 1.0f};
// Softer than the ink, still 4.5:1 and more on the card.
constexpr engine::Color kHint{0.24f, 0.16f, 0.13f, 0.8f};

// Canvas: the title over the sky, the adoption card at the bottom.
constexpr Vec2 kTitleAt{540.0f, 230.0f};
constexpr Vec2 kFarewellAt{540.0f, 450.0f};
constexpr Vec2 kCardAt{540.0f, 1530.0f};
constexpr Vec2 kCardSize{980.0f, 720.0f};

// The most letters a name may have: as many as the status card's name line holds.

void AddLandscape(engine::World& w) {
  engine::SpriteRenderer& day =
      art::AddPicture(w, nullptr, "dayBackground", art::Shape(engine::SpriteShape::Rect, kDaySky),
                      {0.0f, 0.0f}, {6.0f, 10.2f}, kSkyOrder);
  art::AddPicture(w, &day.gameObject(), "sun", art::Emoji(kSunEmoji), {1.85f, 2.45f}, {1.1f, 1.1f},
                  kSkyThingOrder);
  engine::SpriteRenderer& night = art::AddPicture(w, nullptr, "nightBackground",
                                                  art::Shape(engine::SpriteShape::Rect, kNightSky),
                                                  {0.0f, 0.0f}, {6.0f, 10.2f}, kSkyOrder);
  art::AddPicture(w, &night.gameObject(), "moon", art::Emoji(kMoonEmoji), {1.85f, 2.45f},
                  {1.1f, 1.1f}, kSkyThingOrder);
  SceneObject& stars = AddStars(w, {0.0f, 2.6f}, {5.2f, 3.4f}, kStarOrder);
  AddDayNight(w, day, night, stars);
  AddCloud(w, kCloudAcrossTheWindow);

  art::AddPicture(w, nullptr, "farHill", art::Shape(engine::SpriteShape::Circle, kFarHill),
                  {2.6f, -2.8f}, {7.0f, 4.6f}, kHillOrder - 1);
  art::AddPicture(w, nullptr, "hill", art::Shape(engine::SpriteShape::Circle, kHill),
                  {-0.6f, -5.0f}, {11.0f, 8.6f}, kHillOrder);
  art::AddPicture(w, nullptr, "house", art::Emoji(kHouseEmoji), {1.85f, 0.35f}, {1.3f, 1.3f},
                  kFlowerOrder - 1);
  art::AddPicture(w, nullptr, "tree", art::Emoji(kTreeEmoji), {-2.0f, 0.5f}, {1.7f, 1.7f},
                  kFlowerOrder);
  const struct {
    const char* emoji;
    Vec2 at;
  } flowers[] = {{kDaisyEmoji, {-1.5f, -0.95f}},
                 {kTulipEmoji, {-0.95f, -1.15f}},
                 {kDaisyEmoji, {1.2f, -1.05f}},
                 {kTulipEmoji, {1.9f, -0.9f}}};
  for (const auto& f : flowers) {
    art::AddPicture(w, nullptr, "flower", art::Emoji(f.emoji), f.at, {0.42f, 0.42f}, kFlowerOrder);
  }
}

// The card: the name field, then one button per kind.
void AddAdoptionCard(engine::World& w, SceneObject& canvas) {
  SceneObject& card = ui::AddPanel(w, canvas, "adoptionCard", kCardAt, kCardSize).gameObject();
  ui::AddLabel(w, card, "namePrompt", "What's your pet's name?", {0.0f, -285.0f}, {880.0f, 90.0f},
               ui::type::kBody);

  SceneObject& fieldObject = ui::AddPanel(w, card, "petNameInput", {0.0f, -165.0f},
                                          {820.0f, 130.0f}, ui::palette::kInkOnDark)
                                 .gameObject();
  auto* field = fieldObject.AddComponent<engine::InputField>();
  field->placeholder = "Type a name";
  field->characterLimit = GetPetName::kNameLetters;
  // The limit is shown under the field, so that a longer name is not cut short unannounced.
  ui::AddLabel(w, card, "nameLimit",
               "Up to " + std::to_string(GetPetName::kNameLetters) + " letters", {0.0f, -60.0f},
               {820.0f, 60.0f}, ui::type::kSmall, kHint);
  auto* names = w.CreateObject("GetPetName").AddComponent<GetPetName>();
  names->petNameInput = field->self();
  field->onEndEdit.AddConfigured([names = names->self()](const std::string& name) {
    if (GetPetName* n = names.get()) n->GetName(name);
  });

  const Vec2 buttonSize{420.0f, 340.0f};
  ui::AddButton(w, card, "ChoosePetTemplate",
                {.emoji = kDogFaceEmoji, .label = "Adopt a dog", .color = ui::palette::kButton},
                {-225.0f, 150.0f}, buttonSize, [] {
                  if (ChoosePet* choose = ChoosePet::instance.get()) choose->ChoosePetTemplate();
                });
  ui::AddButton(w, card, "ChooseCatTemplate",
                {.emoji = kCatFaceEmoji, .label = "Adopt a cat", .color = ui::palette::kButtonCool},
                {225.0f, 150.0f}, buttonSize, [] {
                  if (ChoosePet* choose = ChoosePet::instance.get()) choose->ChooseCatTemplate();
                });
}

// Shown after an adoption, over everything: a welcome and the way into the room.
SceneObject& AddLoadingScreen(engine::World& w) {
  SceneObject& canvas = ui::AddCanvas(w, 10, "LoadingCanvas");
  SceneObject& screen =
      ui::AddRect(w, canvas, "loadingScreen", {540.0f, 960.0f}, {1080.0f, 1920.0f});
  screen.AddComponent<engine::Image>()->color = kWelcome;
  ui::AddEmojiImage(w, screen, "party", kPartyEmoji, {0.0f, -420.0f}, {300.0f, 300.0f});
  ui::AddLabel(w, screen, "welcome", "Welcome home!", {0.0f, -160.0f}, {960.0f, 130.0f},
               ui::type::kTitle)
      .bold = true;
  ui::AddLabel(w, screen, "waiting", "Your new friend is waiting for you in its room.",
               {0.0f, 0.0f}, {900.0f, 160.0f}, ui::type::kBody);
  ui::AddButton(w, screen, "GoToMain",
                {.emoji = kHouseEmoji, .label = "Go to the room", .color = ui::palette::kGood},
                {0.0f, 260.0f}, {700.0f, 200.0f}, [] {
                  if (ShopController* nav = ShopController::instance.get()) nav->GoToMain();
                });
  screen.SetActive(false);
  return screen;
}

// After a death: the pet has died, a new one can be adopted.
void AddFarewell(engine::World& w, SceneObject& canvas) {
  engine::Image& panel = ui::AddPanel(w, canvas, "farewell", kFarewellAt, {960.0f, 170.0f});
  panel.raycastTarget = false;
  engine::Text& line = ui::AddLabel(w, panel.gameObject(), "farewellText", "", {0.0f, 0.0f},
                                    {900.0f, 160.0f}, ui::type::kBody);
  auto* farewell = panel.gameObject().AddComponent<FarewellLine>();
  farewell->line = line.self();
  farewell->panel = panel.gameObject().handle();
}

}  // namespace

void BuildStartMenu(engine::World& w) {
  // First, so that a returning player is forwarded before anything else is made to start.
  AddNavigation(w);
  AddMusicPlayer(w);
  AddNotification(w);
  AddAdsController(w);
  AddAudioManager(w, shellkit::kRoomSounds);

  ui::AddCamera(w, 5.0f, kDaySky);
  AddLandscape(w);
  PetLife life = AddPetLife(w, {.position = kPetAt});
  life.pet.transform().SetLocalScale({kPetScale, kPetScale});

  SceneObject& canvas = ui::AddCanvas(w);
  // A soft backing keeps the changing colours of the title readable by night too.
  ui::AddPanel(w, canvas, "titleBacking", kTitleAt, {960.0f, 200.0f}).raycastTarget = false;
  AddColorTitle(w, canvas, "title", engine::app_info::kDisplayName, kTitleAt, {1000.0f, 180.0f},
                130.0f);
  AddFarewell(w, canvas);
  AddAdoptionCard(w, canvas);
  AddAdoptedAnimal(w, life.pet, &AddLoadingScreen(w));
}
