/*
 * Starts the real Runner scene once for each sample adoption and checks which animal is shown
 * under the pet's "petLook" object. Every case gets its own store, physics, dispatch and world, so
 * one choice cannot leak into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/ObjectPool.h"
#include "platform/store/PreferencesStore.h"
#include "platform/view/Input.h"
#include "platform/view/InputDispatch.h"
#include "platform/view/SpriteRenderer.h"
#include "runner/PlayPetController.h"
#include "scenes/RunnerScene.h"

namespace runner::testing {
namespace {

// The real "Runner" scene runs the animal the player adopted, turned the way it runs.
TEST(RunnerScene, TheRunnerPetIsTheAdoptedAnimal) {
  // The key picks the kind and the index the animal within it, so index 1 means Poodle under one
  // key and Black Cat under the other.
  struct Case {
    const char* key;
    int index;
    const char* animal;
  };
  const Case cases[] = {
      {"PetSelected", 1, "Poodle"}, {"CatSelected", 1, "Black Cat"}, {"CatSelected", 2, "Kitten"}};
  engine::Log::SetEcho(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animal);
    engine::Input::Reset();
    engine::ObjectPool::Shared().Clear();
    auto store = engine::PreferencesStore::OpenInMemory();
    store->MakeCurrent();
    // Written before the world is built, because the scene takes its choice from the store.
    store->SetInt(c.key, c.index);
    engine::PhysicsWorld physics;
    engine::InputDispatch dispatch;
    {
      // The inner block ends the world before the pool is cleared.
      engine::World world(engine::SceneList{{"Runner", BuildRunner}});
      world.AddSubsystem(&physics);
      world.AddSubsystem(&dispatch);
      world.StartGame();
      world.Frame(1.0f / 60.0f);

      const engine::SceneObject* look = PlayPetController::instance->transform().Find("petLook");
      ASSERT_NE(look, nullptr);
      std::vector<std::string> shown;
      for (const engine::SceneObject* animal : look->transform().children()) {
        if (!animal->activeSelf()) continue;
        shown.push_back(animal->name);
        EXPECT_TRUE(animal->GetComponent<engine::SpriteRenderer>()->flipX);
      }
      // Comparing the whole list fails both when no animal is shown and when a second one is.
      EXPECT_EQ(shown, std::vector<std::string>{c.animal});
    }
    engine::ObjectPool::Shared().Clear();
  }
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace runner::testing
