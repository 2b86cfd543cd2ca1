/*
 * Builds the game the navigation tests play in. StartGame turns the scene names into callbacks,
 * and a load runs BuildScene for its scene, so changes to the switches, clips or `extra` show from
 * the next load on. SetUp has to come first because it opens the store that StartGame lends to the
 * world. The store outlives each world made within a test, which is how saved values reach a
 * restarted game.
 */
#include "tests/shell/NavFixture.h"

#include <vector>

#include "kit/AudioManager.h"
#include "pet/PetController.h"
#include "pet/TimeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shell/MusicClass.h"
#include "shell/ShopController.h"

namespace navtest {

std::shared_ptr<const engine::AudioClip> Clip(const char* name, double seconds) {
  // The length becomes a sample count with the fraction cut off: 0.25 s gives a quarter of
  // kSampleRate zeros.
  return std::make_shared<const engine::AudioClip>(
      name,
      std::vector<float>(static_cast<size_t>(seconds * engine::AudioClip::kSampleRate), 0.0f));
}

void NavFixture::SetUp() {
  HeadlessTest::SetUp();
  store = engine::PreferencesStore::OpenInMemory();
  store->MakeCurrent();
  // The timer is static, so a value left by an earlier test would otherwise carry over.
  TimeManager::gameHourTimer = 0.0f;
}

void NavFixture::TearDown() {
  if (world && world->running()) world->Shutdown();
  world.reset();
  HeadlessTest::TearDown();
}

void NavFixture::StartGame(const std::string& first) {
  if (world && world->running()) world->Shutdown();
  world.reset();
  engine::SceneList scenes;
  // The game opens on the head of the list, and the loop skips `first` so it isn't listed twice.
  // The callbacks hold copies of the name because they also run at loads after this function has
  // returned.
  scenes.push_back({first, [this, first](engine::World& w) { BuildScene(w, first); }});
  for (const char* name : kScenes) {
    if (name == first) continue;
    scenes.push_back({name, [this, n = std::string(name)](engine::World& w) { BuildScene(w, n); }});
  }
  world = std::make_unique<engine::World>(std::move(scenes));
  world->AddSubsystem(store.get());
  world->StartGame();
}

void NavFixture::Restart() {
  TimeManager::gameHourTimer = 0.0f;
  StartGame();
}

void NavFixture::Enter(const std::string& scene) {
  world->LoadScene(scene);
  Frame();
}

void NavFixture::StartInTheSelection() {
  StartGame();
  Frame();
  Nav().GoToMain();
  Frame();
  Nav().GameSelect();
  // GameSelect waits for the click to end: 15 frames of 1/60 s make the default clip's 0.25 s. A
  // longer `clickClip` would leave the trip unfinished here.
  Frames(15);
}

void NavFixture::BuildScene(engine::World& w, const std::string& name) {
  if (withPet) {
    // An hour long enough that no test sees the pet decay.
    w.CreateObject("TimeManager").AddComponent<TimeManager>()->hourLength = 3600.0f;
    engine::SceneObject& pet = w.CreateObject("Pet");
    pet.tag = "Pet";
    pet.AddComponent<PetController>();
  }
  if (withSounds) {
    engine::SceneObject& player = w.CreateObject("AudioManager");
    auto* audio = player.AddComponent<AudioManager>();
    const std::shared_ptr<const engine::AudioClip> clips[] = {clickClip, Clip("long1", 30.0),
                                                              Clip("long2", 30.0)};
    for (size_t i = 0; i < std::size(clips); ++i) {
      auto* source =
          w.CreateObject("sfx" + std::to_string(i), &player).AddComponent<engine::AudioSource>();
      source->clip = clips[i];
      audio->soundEffects.push_back(source->self());
    }
  }
  // Elsewhere the music depends on this player surviving the load, and each return to the start
  // menu builds a second one.
  if (withMusic && name == "Start Menu") {
    engine::SceneObject& o = w.CreateObject("MusicClass");
    auto* source = o.AddComponent<engine::AudioSource>();
    auto* music = o.AddComponent<MusicClass>();
    music->mainMusic = roomTrack;
    music->gameSelectMusic = gamesTrack;
    music->source = source->self();
  }
  auto* nav = w.CreateObject("ShopController").AddComponent<ShopController>();
  nav->startScene = kScenes[0];
  nav->mainScene = kScenes[1];
  nav->shopScene = kScenes[2];
  nav->petShopScene = kScenes[3];
  nav->clinicScene = kScenes[4];
  nav->gameSelect = kScenes[5];
  nav->playScene = kScenes[6];
  nav->playScene2 = kScenes[7];
  nav->playScene3 = kScenes[8];
  // Runs last, so a test's additions find the standard objects already built.
  if (auto it = extra.find(name); it != extra.end() && it->second) it->second(w);
}

const std::string& NavFixture::Active() const { return world->ActiveScene().name; }
ShopController& NavFixture::Nav() const { return *ShopController::instance; }
AudioManager& NavFixture::Sounds() const { return *AudioManager::instance; }
PetController& NavFixture::Pet() const { return *PetController::instance; }
MusicClass& NavFixture::Music() const { return *MusicClass::instance; }

int NavFixture::MusicPlayers() const {
  return static_cast<int>(world->FindObjectsOfType<MusicClass>().size());
}

}  // namespace navtest
