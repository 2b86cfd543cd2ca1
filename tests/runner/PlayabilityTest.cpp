#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/ObjectPool.h"
#include "platform/store/PreferencesStore.h"
#include "platform/view/Input.h"
#include "platform/view/InputDispatch.h"
#include "runner/GameManager.h"
#include "runner/PlatformGenerator.h"
#include "runner/PlayPetController.h"
#include "scenes/RunnerScene.h"

namespace runner::testing {
namespace {

// The real "Runner" scene at its worst: spikes on every platform. A player who jumps in time
// must get past them at every speed a run reaches in its first six minutes; the proof is a
// simple player that, standing on the ground, presses when the next spike is a given distance
// ahead and holds for a given number of frames, and a search for one such rhythm per speed.
class PlayabilityTest : public ::testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr int kSpikesToPass = 20;

  struct Rhythm {
    float lead;  // world units from the pet's front to the spike's front
    int holdFrames;
  };

  void SetUp() override {
    engine::Log::Clear();
    engine::Log::SetEcho(false);
    engine::Random::Seed(3);
    engine::Input::Reset();
    engine::ObjectPool::Shared().Clear();
    store = engine::PreferencesStore::OpenInMemory();
    store->MakeCurrent();
    world = std::make_unique<engine::World>(engine::SceneList{{"Runner", BuildRunner}});
    world->AddSubsystem(&physics);
    world->AddSubsystem(&dispatch);
    world->StartGame();
    world->Frame(kFrameSeconds);
    pet = PlayPetController::instance.get();
    manager = GameManager::instance.get();
    auto* generator = world->FindObjectOfType<PlatformGenerator>();
    generator->randomCoinChance = 0.0f;
    generator->randomSpikesChance = 100.0f;
  }
  void TearDown() override {
    world.reset();
    engine::ObjectPool::Shared().Clear();
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  void Feed(bool down) { engine::Input::FeedPointerButton(0, down, {540.0f, 1200.0f}); }

  // The front of the nearest spike ahead of the pet's back, or nullopt.
  std::optional<float> NextSpikeFront() const {
    const float back = pet->transform().position().x - 0.4f;
    std::optional<float> best;
    for (engine::SceneObject* o : world->FindAllWithTag("killbox")) {
      if (o->name != "spikes") continue;
      const auto* box = o->GetComponent<engine::BoxCollider2D>();
      const float front = o->transform().position().x - box->size.x / 2.0f;
      if (front + box->size.x > back && (!best || front < *best)) best = front;
    }
    return best;
  }

  // A fresh run at `speed` (no milestones), played with `rhythm`: whether the pet got past
  // kSpikesToPass spikes.
  bool Survives(float speed, Rhythm rhythm) {
    manager->RestartGame();
    manager->Reset();
    pet->moveSpeed = speed;
    pet->speedMilestoneCount = 1e9f;
    // Straight to the end of the start pad, where the spikes begin.
    const engine::Vec2 start = pet->transform().position();
    pet->transform().SetPosition({manager->platformStartPoint.x - 2.0f, start.y});
    int passed = 0;
    float lastFront = -1e9f;
    int held = -1;
    const int maxFrames = static_cast<int>((2.0f + kSpikesToPass * 5.0f) / speed * 60.0f) + 120;
    for (int frame = 0; frame < maxFrames && pet->gameObject().activeSelf(); ++frame) {
      const std::optional<float> front = NextSpikeFront();
      if (front && *front != lastFront) {
        if (lastFront > -1e9f) ++passed;
        lastFront = *front;
      }
      if (passed >= kSpikesToPass) return true;
      if (held >= 0) {
        if (++held >= rhythm.holdFrames) {
          Feed(false);
          held = -1;
        }
      } else if (pet->onGround && front &&
                 *front - (pet->transform().position().x + 0.4f) <= rhythm.lead) {
        Feed(true);
        held = 0;
      }
      world->Frame(kFrameSeconds);
    }
    Feed(false);
    world->Frame(kFrameSeconds);
    return false;
  }

  // The rhythm found for the last speed is tried first: the next speed often needs the same.
  bool FindRhythm(float speed) {
    if (found && Survives(speed, *found)) return true;
    for (float lead = 0.0f; lead <= 8.0f; lead += 0.125f) {
      for (int holdFrames = 1; holdFrames <= 15; ++holdFrames) {
        if (Survives(speed, {lead, holdFrames})) {
          found = Rhythm{lead, holdFrames};
          return true;
        }
      }
    }
    return false;
  }

  std::optional<Rhythm> found;
  engine::PhysicsWorld physics;
  engine::InputDispatch dispatch;
  std::unique_ptr<engine::PreferencesStore> store;
  std::unique_ptr<engine::World> world;
  PlayPetController* pet = nullptr;
  GameManager* manager = nullptr;
};

TEST_F(PlayabilityTest, EverySpikeCanBeJumpedAtEverySpeedOfTheFirstSixMinutes) {
  ASSERT_TRUE(pet && manager);
  const float start = pet->moveSpeedStore;
  const float multiplier = pet->speedMultiplier;
  // A milestone comes every first-spacing / starting-speed seconds, whatever the speed.
  const float secondsPerMilestone = pet->speedIncreaseMilestoneStore / start;
  const int milestones = static_cast<int>(360.0f / secondsPerMilestone);
  for (int n = 0; n <= milestones; ++n) {
    const float speed = start * std::pow(multiplier, static_cast<float>(n));
    SCOPED_TRACE(::testing::Message() << n << " milestones, " << speed << " units/s");
    EXPECT_TRUE(FindRhythm(speed));
  }
}

}  // namespace
}  // namespace runner::testing
