#include "scenes/RunnerScene.h"

#include "pet/ChoosePet.h"
#include "pet/FirstTimeHint.h"
#include "platform/audio/MusicTracks.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/view/Animator.h"
#include "platform/view/SpriteRenderer.h"
#include "runner/CameraController.h"
#include "runner/CoinGenerator.h"
#include "runner/GameManager.h"
#include "runner/PickupCoins.h"
#include "runner/PlatformDestroyer.h"
#include "runner/PlatformGenerator.h"
#include "runner/PlayPetController.h"
#include "scenes/AnimalKit.h"
#include "scenes/NoticeKit.h"
#include "scenes/PauseKit.h"
#include "scenes/PetKit.h"
#include "scenes/ShellKit.h"
#include "scenes/UiKit.h"
#include "scenes/WorldArt.h"
#include "shell/DeathMenu.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// --- How a run plays --------------------------------------------------------------------------
// 6 units a second at first, 8% faster at each milestone. The spacing grows by the same
// factor, so a milestone comes every 20 s of running: about 7.6 units/s after a minute, 12
// after three, 19 after five.
constexpr float kStartSpeed = 6.0f;
constexpr float kSpeedMultiplier = 1.08f;
constexpr float kFirstMilestone = 120.0f;

// A snappy jump: gravity 4.5 times the world's (44 units/s^2). A tap rises 2 units and lasts
// 0.6 s; holding for the whole 0.25 s rises 5.4 units and lasts 1.05 s. A spike stands 0.8
// above the ground, so a tap clears one, a held jump two or three in a row at speed, and
// even spikes on every platform (5 units apart) leave room to land and jump again at every
// speed of the first six minutes (about 24 units/s by then).
constexpr float kGravityScale = 4.5f;
constexpr float kJumpForce = 13.5f;
constexpr float kJumpTime = 0.25f;

// Platforms are 5 units wide; 30% carry a coin, and 45% of the others spikes (a spike on
// about one platform in three).
constexpr float kPlatformWidth = 5.0f;
constexpr float kCoinChance = 30.0f;
constexpr float kSpikesChance = 45.0f;
constexpr int kCoinValue = 5;

// --- Where things are (world units) -------------------------------------------------------------
// The line of the platforms is y = 0; their tops are at 0.5.
constexpr int kGroundLayer = 8;
constexpr float kPlatformTop = 0.5f;
constexpr float kPetRadius = 0.4f;
constexpr Vec2 kPetStart{0.0f, kPlatformTop + kPetRadius};
// The view is 18 units high and about 10 wide; the pet runs a quarter in from the left.
constexpr float kCameraSize = 9.0f;
constexpr Vec2 kCameraStart{kPetStart.x + 2.8f, 2.5f};
// Platforms are laid and handed back just outside the view.
constexpr float kGenerationAhead = 10.5f;
constexpr float kRemovalBehind = 10.5f;
// A fixed pad under the start gives three seconds of running before the first spike.
constexpr float kPadLeft = -6.0f;
constexpr float kPadRight = 12.0f;
constexpr float kSoilDepth = 9.0f;

// Drawing order: sky decorations, ground, coins and spikes, then the pet (drawn at the
// adopted animal's own order, above these).
constexpr int kSkyOrder = -50;
constexpr int kGroundOrder = 0;
constexpr int kPickupOrder = 5;
// The runner pet's picture, world units across.
constexpr float kPetLookSide = 1.3f;

constexpr engine::Color kSky{0.62f, 0.84f, 0.97f, 1.0f};
constexpr engine::Color kGrass{0.45f, 0.76f, 0.33f, 1.0f};
constexpr engine::Color kSoil{0.58f, 0.40f, 0.26f, 1.0f};
constexpr engine::Color kDeepSoil{0.50f, 0.33f, 0.21f, 1.0f};
constexpr engine::Color kHill{0.66f, 0.86f, 0.58f, 1.0f};

const char* const kCoinEmoji = "\xF0\x9F\xAA\x99";    // 🪙
const char* const kCactusEmoji = "\xF0\x9F\x8C\xB5";  // 🌵
const char* const kStoneEmoji = "\xF0\x9F\xAA\xA8";   // 🪨
const char* const kFlowerEmoji = "\xF0\x9F\x8C\xBC";  // 🌼
const char* const kSunEmoji = "\xE2\x98\x80\xEF\xB8\x8F";
const char* const kCloudEmoji = "\xE2\x98\x81\xEF\xB8\x8F";

// Grass on top, soil down past the bottom of the view with a darker layer and a few stones in
// it; `width` units wide, centred on `o`.
void DressAsGround(engine::World& w, SceneObject& o, float width) {
  // Each strip a hair wider than the platform, so neighbours meet without a seam.
  const float strip = width + 0.02f;
  art::AddPicture(w, &o, "soil", art::Shape(engine::SpriteShape::Rect, kSoil),
                  {0.0f, kPlatformTop - kSoilDepth / 2.0f}, {strip, kSoilDepth}, kGroundOrder);
  art::AddPicture(w, &o, "soilLayer", art::Shape(engine::SpriteShape::Rect, kDeepSoil),
                  {0.0f, -3.2f}, {strip, 0.6f}, kGroundOrder + 1);
  for (int i = 0; i * 2.5f < width; ++i) {
    const float x = -width / 2.0f + 0.8f + 2.5f * static_cast<float>(i);
    art::AddPicture(w, &o, "stone", art::Emoji(kStoneEmoji), {x, i % 2 == 0 ? -1.1f : -5.0f},
                    {0.6f, 0.6f}, kGroundOrder + 1);
  }
  art::AddPicture(w, &o, "grass", art::Shape(engine::SpriteShape::Rect, kGrass),
                  {0.0f, kPlatformTop - 0.1f}, {strip, 0.4f}, kGroundOrder + 2);
}

SceneObject& AddGroundBody(SceneObject& o, float width) {
  o.layer = kGroundLayer;
  o.AddComponent<engine::BoxCollider2D>()->size = {width, 2.0f * kPlatformTop};
  return o;
}

// The camera follows the pet and carries what must stay at the edges of the view: the
// generation point ahead, the removal marker behind, the catch zone below, and the sky.
struct CameraRig {
  SceneObject& camera;
  SceneObject& generationPoint;
};
CameraRig AddCameraRig(engine::World& w) {
  SceneObject& camera = ui::AddCamera(w, kCameraSize, kSky);
  camera.transform().SetPosition(kCameraStart);
  camera.AddComponent<CameraController>();

  SceneObject& ahead = w.CreateObject("generationPoint", &camera);
  ahead.transform().SetLocalPosition({kGenerationAhead, 0.0f});
  SceneObject& behind = w.CreateObject(PlatformDestroyer::kMarkerName, &camera);
  behind.transform().SetLocalPosition({-kRemovalBehind, 0.0f});

  SceneObject& catchZone = w.CreateObject("CatchZone", &camera);
  catchZone.tag = "killbox";
  catchZone.transform().SetLocalPosition({0.0f, -kCameraSize - 1.5f});
  catchZone.AddComponent<engine::BoxCollider2D>()->size = {4.0f * kCameraSize, 1.0f};

  art::AddPicture(w, &camera, "sun", art::Emoji(kSunEmoji), {3.0f, 5.6f}, {2.2f, 2.2f}, kSkyOrder);
  const Vec2 clouds[] = {{-3.2f, 4.6f}, {0.6f, 2.6f}, {-1.0f, 6.3f}};
  for (const Vec2 at : clouds) {
    art::AddPicture(w, &camera, "cloud", art::Emoji(kCloudEmoji), at, {2.0f, 2.0f}, kSkyOrder + 1);
  }
  // Far hills on the horizon, which the camera carries: too far away to pass by.
  const Vec2 hills[] = {{-3.8f, -1.0f}, {2.2f, -2.0f}, {7.0f, -0.6f}};
  for (const Vec2 at : hills) {
    art::AddPicture(w, &camera, "hill", art::Shape(engine::SpriteShape::Circle, kHill),
                    {at.x, at.y - kCameraStart.y + kPlatformTop}, {7.0f, 7.0f}, kSkyOrder + 5);
  }
  return {camera, ahead};
}

// The pieces the generator lays, each handed back to the pool when it falls behind.
struct Templates {
  SceneObject& platform;
  SceneObject& coin;
  SceneObject& spikes;
};
Templates AddTemplates(engine::World& w) {
  SceneObject& platform = AddGroundBody(w.CreateTemplate("platform"), kPlatformWidth);
  platform.AddComponent<PlatformDestroyer>();
  DressAsGround(w, platform, kPlatformWidth);
  art::AddPicture(w, &platform, "flower", art::Emoji(kFlowerEmoji), {-1.3f, kPlatformTop + 0.2f},
                  {0.45f, 0.45f}, kGroundOrder + 3);

  // Spawned 1 unit above the line: it floats at the pet's middle, so running takes it.
  SceneObject& coin = w.CreateTemplate("coin");
  auto* trigger = coin.AddComponent<engine::CircleCollider2D>();
  trigger->radius = 0.35f;
  trigger->isTrigger = true;
  coin.AddComponent<PickupCoins>()->coinsToGive = kCoinValue;
  coin.AddComponent<PlatformDestroyer>();
  art::AddPicture(w, &coin, "coinLook", art::Emoji(kCoinEmoji), {}, {0.75f, 0.75f}, kPickupOrder);

  // Spawned 1.5 above the line; the cactus stands on the grass, its body 0.8 high.
  SceneObject& spikes = w.CreateTemplate("spikes");
  spikes.tag = "killbox";
  auto* body = spikes.AddComponent<engine::BoxCollider2D>();
  body->size = {0.5f, 0.8f};
  body->offset = {0.0f, -0.6f};
  spikes.AddComponent<PlatformDestroyer>();
  art::AddPicture(w, &spikes, "cactus", art::Emoji(kCactusEmoji), {0.0f, -0.42f}, {1.15f, 1.15f},
                  kPickupOrder);
  return {platform, coin, spikes};
}

PlatformGenerator& AddGenerators(engine::World& w, const Templates& t, SceneObject& ahead) {
  SceneObject& pad = AddGroundBody(w.CreateObject("startPad"), kPadRight - kPadLeft);
  pad.transform().SetPosition({(kPadLeft + kPadRight) / 2.0f, 0.0f});
  DressAsGround(w, pad, kPadRight - kPadLeft);

  auto* coins = w.CreateObject("CoinGenerator").AddComponent<CoinGenerator>();
  coins->coin = t.coin.handle();
  coins->spikes = t.spikes.handle();

  SceneObject& o = w.CreateObject("PlatformGenerator");
  o.transform().SetPosition({kPadRight, 0.0f});
  auto* generator = o.AddComponent<PlatformGenerator>();
  generator->platform = t.platform.handle();
  generator->generationPoint = ahead.handle();
  generator->randomCoinChance = kCoinChance;
  generator->randomSpikesChance = kSpikesChance;
  return *generator;
}

PlayPetController& AddRunnerPet(engine::World& w) {
  SceneObject& o = w.CreateObject("PlayPetController");
  o.tag = "Player";
  o.transform().SetPosition(kPetStart);
  o.AddComponent<engine::Rigidbody2D>()->gravityScale = kGravityScale;
  o.AddComponent<engine::CircleCollider2D>()->radius = kPetRadius;

  SceneObject& feet = w.CreateObject("groundCheck", &o);
  feet.transform().SetLocalPosition({0.0f, -kPetRadius});
  SceneObject& look = w.CreateObject("petLook", &o);
  look.transform().SetLocalPosition({0.0f, 0.1f});
  // The adopted animal runs here, as in every scene that shows the pet. The animals look
  // left: mirrored, each runs the way it goes.
  const ChoosePet& adopted = AddAdoptedAnimal(w, look, nullptr, kPetLookSide);
  for (const auto* kind : {&adopted.pets, &adopted.cats}) {
    for (const engine::Handle<SceneObject>& animal : *kind) {
      animal->GetComponent<engine::SpriteRenderer>()->flipX = true;
    }
  }
  look.AddComponent<engine::Animator>()->AddMotion(
      {.parameter = "", .kind = engine::MotionKind::Hop, .amplitude = 0.08f, .period = 0.3f});

  auto* pet = o.AddComponent<PlayPetController>();
  pet->moveSpeed = kStartSpeed;
  pet->speedMultiplier = kSpeedMultiplier;
  pet->speedIncreaseMilestone = kFirstMilestone;
  pet->jumpForce = kJumpForce;
  pet->jumpTime = kJumpTime;
  pet->ground = engine::LayerBit(kGroundLayer);
  pet->groundCheck = feet.handle();
  pet->groundCheckRadius = 0.15f;
  return *pet;
}

void AddHud(engine::World& w, SceneObject& canvas, PlayPetController& pet) {
  ui::AddPanel(w, canvas, "hud", {540.0f, 110.0f}, {1000.0f, 130.0f});
  pet.scoreText =
      ui::AddLabel(w, canvas, "scoreText", "Score: 0", {300.0f, 110.0f}, {440.0f, 110.0f},
                   ui::type::kBody, ui::palette::kInk, engine::TextAlignment::Left)
          .self();
  pet.highscoreText =
      ui::AddLabel(w, canvas, "highscoreText", "Best Score: 0", {780.0f, 110.0f}, {440.0f, 110.0f},
                   ui::type::kBody, ui::palette::kInk, engine::TextAlignment::Right)
          .self();
}

}  // namespace

void BuildRunner(engine::World& w) {
  AddPetLife(w, {.shown = false});
  AddCues(w, AddAudioManager(w, shellkit::kRunnerSounds), shellkit::kRunnerCues);
  engine::SelectGamesMusic(engine::GamesMusic::Runner);
  AddNavigation(w);
  // The camera before the pieces: after a restart it moves back before the new platforms ask
  // whether they are behind it.
  const CameraRig rig = AddCameraRig(w);
  const Templates templates = AddTemplates(w);
  PlatformGenerator& generator = AddGenerators(w, templates, rig.generationPoint);
  PlayPetController& pet = AddRunnerPet(w);

  SceneObject& canvas = ui::AddCanvas(w);
  AddHud(w, canvas, pet);
  AddIllBanner(w, canvas, {540.0f, 300.0f}, {1000.0f, 100.0f});
  AddHint(w, canvas, hints::kJump, "Hold to jump", {540.0f, 560.0f}, {1000.0f, 90.0f});
  AddPlayStrip(w, canvas, {455.0f, 1815.0f});
  DeathMenuDef endDef;
  endDef.resultName = "totalPointsText";
  endDef.bestKey = PlayPetController::kHighScoreKey;
  const DeathMenuParts end = AddDeathMenu(w, canvas, endDef);
  end.menu.restartRun = [] {
    if (GameManager* manager = GameManager::instance.get()) manager->Reset();
  };
  pet.totalPointsText = end.result.self();
  AddPauseMenu(w, canvas, end.menu);

  auto* manager = w.CreateObject("GameManager").AddComponent<GameManager>();
  manager->platformGenerator = generator.gameObject().handle();
  manager->littleDog = pet.self();
  manager->theDeathScreen = end.menu.self();
}
