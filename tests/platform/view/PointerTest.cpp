#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/Image.h"
#include "platform/view/WorldPointer.h"

namespace engine {
namespace {

class PointerJournal : public Behaviour<PointerJournal> {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnPointerDown() override { journal->push_back(gameObject().name + ".Down"); }
  void OnPointerUp() override { journal->push_back(gameObject().name + ".Up"); }
  void OnPointerOver() override { journal->push_back(gameObject().name + ".Over"); }
};

// What the world's own per-frame pointer checks see, as the bowl and the shop make them.
class WorldJournal : public Behaviour<WorldJournal> {
 public:
  std::vector<std::string>* journal = nullptr;
  void Update() override {
    if (WorldPointer::GetButtonDown()) journal->push_back("world.Down");
    if (WorldPointer::GetButton()) journal->push_back("world.Held");
    if (WorldPointer::GetButtonUp()) journal->push_back("world.Up");
    if (Collider* hit = WorldPointer::PressedCollider()) {
      journal->push_back("world.Hit " + hit->gameObject().name);
    }
  }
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

// Step 3 of the frame: a press on a UI element is the UI's alone. Neither the collider drawn
// under the button nor the world's pointer checks in Update see it, in the frame of the press
// or while it is held, also when press and release arrive within one frame.
TEST_F(PointerTest, APressTheUiTookReachesNoColliderAndNoWorldQuery) {
  AddBody("Bowl", {0, 0});
  world->CreateObject("Watcher").AddComponent<WorldJournal>()->journal = &journal;
  const Vec2 onBowl = camera->WorldToScreen({0, 0});
  SceneObject& close = AddElement("Close", onBowl, {100, 100});
  close.AddComponent<Image>();
  close.AddComponent<Button>()->onClick.AddListener([this] { journal.push_back("Close.Tap"); });

  Input::FeedPointerButton(0, true, onBowl);
  Frame();
  Frame();
  Input::FeedPointerButton(0, false, onBowl);
  Frame();
  EXPECT_EQ(Take(), (Lines{"Bowl.Over", "Bowl.Over", "Bowl.Over", "Bowl.Over", "Bowl.Over",
                           "Bowl.Over", "Close.Tap"}));

  Input::FeedPointerButton(0, true, onBowl);
  Input::FeedPointerButton(0, false, onBowl);
  Frame();
  EXPECT_EQ(Take(), (Lines{"Bowl.Over", "Bowl.Over", "Close.Tap"}));

  // The same press with the button gone reaches the world, in the same order as before.
  close.SetActive(false);
  Input::FeedPointerButton(0, true, onBowl);
  Frame();
  Input::FeedPointerButton(0, false, onBowl);
  Frame();
  EXPECT_EQ(Take(),
            (Lines{"Bowl.Down", "Bowl.Down", "Bowl.Over", "Bowl.Over", "world.Down", "world.Held",
                   "world.Hit Bowl", "Bowl.Up", "Bowl.Up", "Bowl.Over", "Bowl.Over", "world.Up"}));
}

}  // namespace
}  // namespace engine
