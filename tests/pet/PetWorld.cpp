/*
 * Assembles the small game world that the pet tests run in and takes it apart again. Open wraps
 * the test's scene builder with a camera and sounds, attaches physics and input dispatch, and
 * starts the world; Kill undoes this. Reopen puts an orderly shutdown before Kill and then opens
 * again on the same store, which lives from SetUp to TearDown. The hour timer is static, so it is
 * reset by hand wherever a new run of the app begins.
 */
#include "tests/pet/PetWorld.h"

#include "kit/AudioManager.h"
#include "pet/PetController.h"
#include "pet/RIPController.h"
#include "pet/TimeManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/view/Animator.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"
#include "tests/shell/QuietSoundList.h"

namespace pettest {

namespace {
void AddCameraAndSounds(engine::World& w) {
  w.CreateObject("Main Camera").AddComponent<engine::Camera>()->orthographicSize = 5.0f;
  testing_sounds::AddQuietSoundList(w);
}
}  // namespace

PetController& AddPet(engine::World& w, const PetSetup& setup) {
  auto addClock = [&] {
    w.CreateObject("TimeManager").AddComponent<TimeManager>()->hourLength = setup.hourLength;
  };
  if (setup.clockFirst) addClock();

  engine::SceneObject& pet = w.CreateObject("Pet");
  pet.tag = "Pet";
  pet.AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
  auto* controller = pet.AddComponent<PetController>();
  controller->hungerTicketRate = setup.rate;
  controller->happinessTicketRate = setup.rate;
  controller->bathroomTicketRate = setup.rate;
  controller->energyTicketRate = setup.rate;
  if (setup.animated) {
    pet.AddComponent<engine::Animator>();
    // A template carries its tag but is not found among the scene's objects, so tests count no
    // heart until a tap spawns one.
    engine::SceneObject& heart = w.CreateTemplate("heart");
    heart.tag = "heart";
    controller->heart = heart.handle();
    engine::SceneObject& at = w.CreateObject("heartPosition");
    at.transform().SetPosition({0.5f, 1.0f});
    controller->heartPosition = at.handle();
  }

  engine::SceneObject& grave = w.CreateTemplate("RIP");
  grave.AddComponent<engine::SpriteRenderer>();
  w.CreateObject("RIPController").AddComponent<RIPController>()->RIP = grave.handle();
  if (!setup.clockFirst) addClock();
  return *controller;
}

bool PetWorld::Played(int index) const {
  const AudioManager* audio = AudioManager::instance.get();
  // The caller keeps the index within the list, 0 to 8. A scene without a sound player answers
  // false.
  return audio && audio->soundEffects[index]->isPlaying();
}

void PetWorld::StopSounds() {
  if (AudioManager* audio = AudioManager::instance.get()) {
    for (auto& source : audio->soundEffects) source->Stop();
  }
}

void PetWorld::SetUp() {
  HeadlessTest::SetUp();
  store = engine::PreferencesStore::OpenInMemory();
  // Prefs works on the current store, so this has to come before a test sets keys or opens a
  // scene.
  store->MakeCurrent();
  TimeManager::gameHourTimer = 0.0f;
}

void PetWorld::TearDown() {
  // The world goes while the store it works on still exists; the reverse order would leave it
  // without one.
  Kill();
  store.reset();
  // Input state is shared between tests: a key left down by one would still be held in the next.
  engine::Input::Reset();
  HeadlessTest::TearDown();
}

void PetWorld::Open(const std::string& sceneName) {
  // The builder looks up `scene` when the scene is built, not here, so loading the room again runs
  // whatever the member holds by then.
  engine::SceneList scenes{{sceneName, [this](engine::World& w) {
                              AddCameraAndSounds(w);
                              scene(w);
                            }}};
  // Opening the menu itself must not list the same name twice.
  if (sceneName != "Start Menu") {
    scenes.push_back({"Start Menu", [this](engine::World& w) {
                        AddCameraAndSounds(w);
                        startMenu(w);
                      }});
  }
  world = std::make_unique<engine::World>(std::move(scenes));
  world->AddSubsystem(&physics);
  world->AddSubsystem(&dispatch);
  world->StartGame();
}

// Physics and dispatch are members of the fixture and outlive the world, so they are detached
// while it still exists. A second call does nothing, which lets a test kill its world and TearDown
// call this again.
void PetWorld::Kill() {
  if (!world) return;
  world->RemoveSubsystem(&dispatch);
  world->RemoveSubsystem(&physics);
  world.reset();
}

void PetWorld::Reopen(const std::string& sceneName) {
  // The quit moments run here, and in them a loaded pet saves. Kill alone would drop whatever had
  // not been stored.
  world->Shutdown();
  Kill();
  // A new run of the app: the game clock starts again.
  TimeManager::gameHourTimer = 0.0f;
  Open(sceneName);
}

void PetWorld::TapWorld(engine::Vec2 point) {
  const engine::Vec2 px = engine::Camera::main()->WorldToScreen(point);
  engine::Input::FeedPointerButton(0, true, px);
  Frame();
  engine::Input::FeedPointerButton(0, false, px);
  Frame();
}

void PetWorld::HoldKeyOneFrame(engine::Key key) {
  engine::Input::FeedKey(key, true);
  Frame();
  // No frame follows, so the game sees the release only in the next frame the test runs.
  engine::Input::FeedKey(key, false);
}

}  // namespace pettest
