#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/view/Camera.h"

namespace engine {
namespace {

class PointerJournal : public Behaviour<PointerJournal> {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnPointerDown() override { journal->push_back(gameObject().name + ".Down"); }
  void OnPointerUp() override { journal->push_back(gameObject().name + ".Up"); }
  void OnPointerOver() override { journal->push_back(gameObject().name + ".Over"); }
};

class PointerTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    world->AddSubsystem(&physics);
    camera = world->CreateObject("Main Camera").AddComponent<Camera>();
  }
  void TearDown() override {
    world->RemoveSubsystem(&physics);
    ViewFixture::TearDown();
  }
  SceneObject& AddBody(const std::string& name, Vec2 at) {
    SceneObject& o = world->CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider2D>();
    // Two journals on one object: every component of the object hears the pointer.
    for (int i = 0; i < 2; ++i) o.AddComponent<PointerJournal>()->journal = &journal;
    return o;
  }
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(journal);
    return taken;
  }

  PhysicsWorld physics;
  Camera* camera = nullptr;
  std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

TEST_F(PointerTest, DownAndOverReachTheColliderAndUpReachesItWhereverThePointerIs) {
  AddBody("Pet", {1, 1});
  const Vec2 onPet = camera->WorldToScreen({1, 1});
  Input::FeedPointerButton(0, true, onPet);
  Frame();
  EXPECT_EQ(Take(), (Lines{"Pet.Down", "Pet.Down", "Pet.Over", "Pet.Over"}));
  Frame();
  EXPECT_EQ(Take(), (Lines{"Pet.Over", "Pet.Over"}));

  Input::FeedPointerButton(0, false, camera->WorldToScreen({-2, -3}));
  Frame();
  EXPECT_EQ(Take(), (Lines{"Pet.Up", "Pet.Up"}));
  Frame();
  EXPECT_TRUE(Take().empty()) << "nothing is under the pointer now";
}

TEST_F(PointerTest, HiddenObjectsAndEmptySpaceGetNoPointerMoments) {
  SceneObject& pet = AddBody("Pet", {0, 0});
  pet.SetActive(false);
  Tap(camera->WorldToScreen({0, 0}));
  Tap(camera->WorldToScreen({3, 3}));
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine
