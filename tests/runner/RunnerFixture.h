/*
 * Builds a small runner world for tests out of separate makers and reads the results back. A test
 * derives from the fixture, calls the makers it needs, changes public fields, then advances time
 * in fixed steps and queries objects by name, so the names given in the makers are part of what
 * tests rely on. The makers hand out references and pointers to objects owned by the world, which
 * hold only until TearDown drops it. The object pool and the input state are shared by the whole
 * process, so they are cleared between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/AudioManager.h"
#include "pet/PetController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/ObjectPool.h"
#include "platform/store/PreferencesStore.h"
#include "platform/view/Input.h"
#include "platform/view/InputDispatch.h"
#include "platform/view/Text.h"
#include "runner/CameraController.h"
#include "runner/CoinGenerator.h"
#include "runner/GameManager.h"
#include "runner/PickupCoins.h"
#include "runner/PlatformDestroyer.h"
#include "runner/PlatformGenerator.h"
#include "runner/PlayPetController.h"
#include "shell/DeathMenu.h"
#include "tests/support/HeadlessTest.h"

namespace runner::testing {

// A small runner world made piece by piece: platforms 3 wide and 1 high whose tops are at
// y = 0.5 (the line at y = 0), a pet of radius 0.4 standing on them at x = 0, coins worth 5.
// Nothing runs until the test calls Frame; a test changes any field before that.
class RunnerTest : public HeadlessTest {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // Floor, platform template and the pet's ground mask must all use this one layer; a surface on
  // another layer would not count as ground for the pet.
  static constexpr int kGroundLayer = 8;
  static constexpr float kPlatformWidth = 3.0f;
  static constexpr float kPetRadius = 0.4f;
  // The pet's centre when it stands on a platform.
  static constexpr float kStandingY = 0.5f + kPetRadius;

  // The store is made current before the world exists, so whatever is created later finds this
  // test's empty store. The game is started with no pieces in it; the makers add them afterwards.
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::ObjectPool::Shared().Clear();
    store = engine::PreferencesStore::OpenInMemory();
    store->MakeCurrent();
    world = std::make_unique<engine::World>();
    world->AddSubsystem(&physics);
    world->AddSubsystem(&dispatch);
    world->StartGame();
  }
  void TearDown() override {
    // The world goes first, while the store and the subsystems it was given still exist. The pool
    // is emptied only after that, so no live world still has pieces in use from it.
    world.reset();
    engine::ObjectPool::Shared().Clear();
    engine::Input::Reset();
    HeadlessTest::TearDown();
  }

  void Frame() { world->Frame(kFrameSeconds); }
  void RunSeconds(float seconds) {
    // Adding half a frame before the cast rounds to the nearest count instead of cutting down:
    // 0.15 s is 9 frames even if the division yields 8.9999.
    for (int i = 0; i < static_cast<int>(seconds / kFrameSeconds + 0.5f); ++i) Frame();
  }
  // The button stays down after this one frame until Release is called, so frames run in between
  // lengthen the hold: Press, RunSeconds(0.1f), Release feeds the release 7 frames after the
  // press.
  void Press() {
    engine::Input::FeedPointerButton(0, true, {540.0f, 960.0f});
    Frame();
  }
  void Release() {
    engine::Input::FeedPointerButton(0, false, {540.0f, 960.0f});
    Frame();
  }

  // --- Pieces ---------------------------------------------------------------------------------
  engine::SceneObject& MakeFloor(float left, float right) {
    engine::SceneObject& floor = world->CreateObject("floor");
    floor.layer = kGroundLayer;
    // The box is centred on its position: edges -10 and 40 give a centre at 15 and a width of 50,
    // and a height of 1 about y = 0 puts the top at 0.5.
    floor.transform().SetPosition({(left + right) / 2.0f, 0.0f});
    floor.AddComponent<engine::BoxCollider2D>()->size = {right - left, 1.0f};
    return floor;
  }

  PlayPetController& MakePet(engine::Vec2 at = {0.0f, kStandingY}) {
    engine::SceneObject& pet = world->CreateObject("PlayPetController");
    pet.tag = "Player";
    pet.transform().SetPosition(at);
    pet.AddComponent<engine::Rigidbody2D>()->gravityScale = 3.0f;
    pet.AddComponent<engine::CircleCollider2D>()->radius = kPetRadius;
    engine::SceneObject& feet = world->CreateObject("groundCheck", &pet);
    // The lowest point of the pet's circle. For a pet standing at y = 0.9 it lies at 0.5, exactly
    // on the platform top, where the 0.1 check radius reaches the ground.
    feet.transform().SetLocalPosition({0.0f, -kPetRadius});
    auto* runner = pet.AddComponent<PlayPetController>();
    runner->moveSpeed = 5.0f;
    runner->speedMultiplier = 1.1f;
    // Far enough not to disturb short tests: at 5 units a second it takes 20 seconds to run 100
    // units. Tests of the speed-up lower it before the first frame.
    runner->speedIncreaseMilestone = 100.0f;
    runner->jumpForce = 10.0f;
    runner->jumpTime = 0.25f;
    runner->ground = engine::LayerBit(kGroundLayer);
    runner->groundCheck = feet.handle();
    runner->groundCheckRadius = 0.1f;
    runner->scoreText = Label("scoreText");
    runner->highscoreText = Label("highscoreText");
    runner->totalPointsText = Label("totalPointsText");
    return *runner;
  }

  PetController& MakePetLife(int money) {
    auto* pet = world->CreateObject("Pet").AddComponent<PetController>();
    // The amount goes into the store, not into the component's field; the pet picks it up from
    // there, so 100 here and two coins of 5 end as 110.
    store->SetInt("_money", money);
    return *pet;
  }

  // Entry 2 is the jump, entry 1 the coin.
  AudioManager& MakeSounds() {
    engine::SceneObject& o = world->CreateObject("AudioManager");
    auto* audio = o.AddComponent<AudioManager>();
    for (const char* clip : {"click", "coin", "jump"}) {
      auto* source = o.AddComponent<engine::AudioSource>();
      source->clip = engine::ClipLibrary::Get().Find(clip);
      audio->soundEffects.push_back(source->self());
    }
    return *audio;
  }

  // Pointers to the patterns that the pool copies, not to pieces in play. The world owns them.
  struct Templates {
    engine::SceneObject* platform;
    engine::SceneObject* coin;
    engine::SceneObject* spikes;
  };
  // Each call creates a fresh set. MakeGenerator already calls it, so a test with a generator
  // reaches the spikes in use through CoinGenerator::instance rather than by calling this again.
  Templates MakeTemplates() {
    engine::SceneObject& platform = world->CreateTemplate("platform");
    platform.layer = kGroundLayer;
    platform.AddComponent<engine::BoxCollider2D>()->size = {kPlatformWidth, 1.0f};
    platform.AddComponent<PlatformDestroyer>();

    engine::SceneObject& coin = world->CreateTemplate("coin");
    auto* trigger = coin.AddComponent<engine::CircleCollider2D>();
    trigger->radius = 0.35f;
    // A trigger notices a touch without blocking, so the pet runs on through a coin and a crate
    // falls past it. The spikes below keep a solid box.
    trigger->isTrigger = true;
    coin.AddComponent<PickupCoins>()->coinsToGive = 5;
    coin.AddComponent<PlatformDestroyer>();

    engine::SceneObject& spikes = world->CreateTemplate("spikes");
    spikes.tag = "killbox";
    spikes.AddComponent<engine::BoxCollider2D>()->size = {0.6f, 0.9f};
    spikes.AddComponent<PlatformDestroyer>();
    return {&platform, &coin, &spikes};
  }

  // The generator starts half a platform left of x = 0, so the first platform lies under the
  // pet, and lays platforms up to `reachX` (a fixed point unless the test moves it).
  PlatformGenerator& MakeGenerator(float reachX, float coinChance = 0.0f,
                                   float spikesChance = 0.0f) {
    const Templates t = MakeTemplates();
    auto* coins = world->CreateObject("CoinGenerator").AddComponent<CoinGenerator>();
    coins->coin = t.coin->handle();
    coins->spikes = t.spikes->handle();

    engine::SceneObject& reach = world->CreateObject("generationPoint");
    reach.transform().SetPosition({reachX, 0.0f});
    engine::SceneObject& o = world->CreateObject("PlatformGenerator");
    o.transform().SetPosition({-kPlatformWidth / 2.0f, 0.0f});
    auto* generator = o.AddComponent<PlatformGenerator>();
    generator->platform = t.platform->handle();
    // Only a default: a test may point this handle at a moving object instead, as MakeRun does
    // with the camera's "ahead" child, and platforms then keep coming as the pet runs.
    generator->generationPoint = reach.handle();
    generator->randomCoinChance = coinChance;
    generator->randomSpikesChance = spikesChance;
    return *generator;
  }

  // A camera following the pet, carrying the generation point ahead of it and the removal
  // marker behind it.
  engine::SceneObject& MakeCamera(float ahead, float behind) {
    engine::SceneObject& camera = world->CreateObject("Main Camera");
    camera.transform().SetPosition({2.0f, 1.0f});
    camera.AddComponent<CameraController>();
    // Both children use offsets from the camera, so they move with it. With the camera at x = 2
    // and 12 for both distances, the marker starts at -10 and the reach at 14, a span of 24.
    engine::SceneObject& marker = world->CreateObject(PlatformDestroyer::kMarkerName, &camera);
    marker.transform().SetLocalPosition({-behind, 0.0f});
    engine::SceneObject& reach = world->CreateObject("ahead", &camera);
    reach.transform().SetLocalPosition({ahead, 0.0f});
    return camera;
  }

  // Needs the pet and the generator made first. The panel is created shown; it is hidden by the
  // time the first frame of a run has passed.
  GameManager& MakeGameManager(PlayPetController& pet, PlatformGenerator& generator) {
    engine::SceneObject& panel = world->CreateObject("theDeathScreen");
    auto* menu = panel.AddComponent<DeathMenu>();
    auto* manager = world->CreateObject("GameManager").AddComponent<GameManager>();
    manager->platformGenerator = generator.gameObject().handle();
    manager->littleDog = pet.self();
    manager->theDeathScreen = menu->self();
    return *manager;
  }

  // Shown objects that are copies of the template named `name`.
  std::vector<engine::SceneObject*> Shown(const std::string& name) const {
    std::vector<engine::SceneObject*> found;
    for (const auto& o : world->objects()) {
      if (!o->isTemplate() && o->activeInHierarchy() && o->name == name) found.push_back(o.get());
    }
    return found;
  }
  // Unlike Shown, this also counts hidden copies waiting in the pool, so an unchanged number
  // across a restart proves that pieces were reused and not made anew.
  int Existing(const std::string& name) const {
    int n = 0;
    for (const auto& o : world->objects()) n += !o->isTemplate() && o->name == name;
    return n;
  }
  std::string TextOf(const std::string& name) const {
    for (const auto& o : world->objects()) {
      if (o->name == name) return o->GetComponent<engine::Text>()->text;
    }
    // A missing label gives a readable mismatch in the failed comparison instead of a crash.
    return "<no " + name + ">";
  }

  // Declared ahead of the world, which holds their addresses: members are destroyed in reverse
  // order, so both outlive it.
  engine::PhysicsWorld physics;
  engine::InputDispatch dispatch;
  std::unique_ptr<engine::PreferencesStore> store;
  std::unique_ptr<engine::World> world;

 private:
  engine::Handle<engine::Text> Label(const std::string& name) {
    return world->CreateObject(name).AddComponent<engine::Text>()->self();
  }
};

}  // namespace runner::testing
