#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Clock.h"
#include "platform/store/PreferencesStore.h"
#include "platform/store/Prefs.h"
#include "platform/view/Input.h"
#include "platform/view/InputDispatch.h"
#include "tests/support/HeadlessTest.h"

class PetController;

namespace pettest {

inline engine::LocalDateTime At(const char* text) { return *engine::LocalDateTime::Parse(text); }

// How a test scene's pet lives.
struct PetSetup {
  // Game hour, real seconds.
  float hourLength = 60.0f;
  // Each of the four hourly rates.
  int rate = 5;
  // An animator ("Hungry", "Happy") and a heart on tap.
  bool animated = true;
  // The game clock is made (and so updates) before the pet; false makes it after.
  bool clockFirst = true;
};

// The pet "Pet" (tag "Pet", a one-unit tap area at the origin), the game clock and the death
// component with a grave template "RIP".
PetController& AddPet(engine::World& w, const PetSetup& setup = {});

// A headless world for the pet's components: an in-memory store, a settable local clock
// (2026-12-22 08:30:00 unless a test moves it), physics for point queries, the input dispatch,
// a fixed seed and frames of 1/60 s. The game hour timer starts each test at 0, as at launch.
//
// Every scene has a camera of size 5 at the origin and a sound-effect player with the entries
// 0 to 8, each a long clip, so a test can ask whether an effect was played.
//
// The scene under test is built by `scene` when Open is called, under the name given there;
// "Start Menu" also exists (empty unless `startMenu` is set), so leaving for it works.
class PetWorld : public HeadlessTest {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  std::function<void(engine::World&)> scene = [](engine::World&) {};
  std::function<void(engine::World&)> startMenu = [](engine::World&) {};

  void SetUp() override;
  void TearDown() override;

  // Creates the world with the scene under test first, and builds it.
  void Open(const std::string& sceneName = "Main Scene");
  // Throws the world away without any moment, as a killed app.
  void Kill();
  // Closes the app in order (quit moments, scene torn down) and opens it again on the same
  // store: a later start of the game.
  void Reopen(const std::string& sceneName = "Main Scene");

  void Frame(float seconds = kFrameSeconds) { world->Frame(seconds); }
  void Run(float seconds) {
    for (float t = 0.0f; t + kFrameSeconds / 2.0f < seconds; t += kFrameSeconds) Frame();
  }
  // Press in one frame, release in the next, at a world point (through the main camera).
  void TapWorld(engine::Vec2 world);
  void HoldKeyOneFrame(engine::Key key);

  // Whether sound effect `index` of the scene's list is playing, and silence for all of them.
  bool Played(int index) const;
  void StopSounds();

  void AwayFor(double seconds) { clock.Advance(seconds); }
  int ErrorLines() const { return engine::Log::ErrorCount(); }

  std::unique_ptr<engine::PreferencesStore> store;
  engine::PhysicsWorld physics;
  engine::InputDispatch dispatch;
  std::unique_ptr<engine::World> world;
};

}  // namespace pettest
