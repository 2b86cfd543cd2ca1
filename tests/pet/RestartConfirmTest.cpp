/*
 * Checks that giving up the pet takes a hold of R for three seconds and then a Yes. The fixture
 * opens the scene itself and stores a key that stands for the old game, so each test only holds,
 * releases and answers, then looks at which objects show and whether that key is gone. Holding
 * fills a gauge, a full gauge gives way to the question, and only Yes reaches the wipe and the
 * grave.
 */
#include "pet/PetController.h"
#include "pet/RestartConfirm.h"
#include "pet/RingGauge.h"
#include "platform/core/Engine.h"
#include "platform/view/Image.h"
#include "platform/view/InputField.h"
#include "platform/view/RectTransform.h"
#include "tests/pet/PetWorld.h"

namespace {

using engine::Prefs;

// The restart key in a scene with the pet, its gauge and its question, and a name field.
class RestartKey : public pettest::PetWorld {
 protected:
  void SetUp() override {
    PetWorld::SetUp();
    scene = [](engine::World& w) {
      pettest::AddPet(w);
      auto* confirm = w.CreateObject("RestartConfirm").AddComponent<RestartConfirm>();
      engine::SceneObject& gauge = w.CreateObject("gauge");
      confirm->gauge = gauge.handle();
      auto* ring = w.CreateObject("ring", &gauge).AddComponent<RingGauge>();
      ring->lit = engine::Color::kRed;
      for (int i = 0; i < 10; ++i) {
        ring->dots.push_back(
            w.CreateObject("dot", &ring->gameObject()).AddComponent<engine::Image>()->self());
      }
      confirm->ring = ring->self();
      confirm->dialog = w.CreateObject("dialog").handle();
      engine::SceneObject& field = w.CreateObject("petNameInput");
      field.AddComponent<engine::RectTransform>()->size = {400.0f, 100.0f};
      field.AddComponent<engine::InputField>();
    };
    Open();
    Frame();
    // Stored after the pet has started, as the mark that Wiped looks for.
    Prefs::SetInt("PetSelected", 0);
    Prefs::SetInt("_money", 356);
  }
  // Leaves the key down, so calls in a row make one longer hold; only LetGo ends it.
  void HoldR(float seconds) {
    engine::Input::FeedKey(engine::Key::R, true);
    Run(seconds);
  }
  void LetGo() {
    engine::Input::FeedKey(engine::Key::R, false);
    Frame();
  }
  // Relies on Find passing over hidden objects: the gauge and the dialog are created with the
  // scene, yet must not be found until they are shown.
  bool Shown(const char* name) { return engine::Find(name) != nullptr; }
  float Ring() { return RestartConfirm::instance.get()->ring.get()->fill(); }
  int LitDots() {
    // Goes through the handles rather than Find, so the dots can be counted while the gauge is
    // hidden. A dot counts as lit when it has the red that SetUp gave the ring.
    int lit = 0;
    for (const auto& dot : RestartConfirm::instance.get()->ring.get()->dots) {
      lit += dot->color == engine::Color::kRed;
    }
    return lit;
  }
  void Answer(bool yes) {
    RestartConfirm& confirm = *RestartConfirm::instance.get();
    yes ? confirm.Yes() : confirm.No();
    Frame();
  }
  bool Wiped() { return !Prefs::HasKey("PetSelected"); }
};

TEST_F(RestartKey, AShortPressFillsTheRingOnlyWhileHeldAndWipesNothing) {
  EXPECT_FALSE(Shown("gauge"));
  HoldR(0.3f);
  EXPECT_TRUE(Shown("gauge"));
  EXPECT_NEAR(Ring(), 0.1f, 0.01f);
  HoldR(1.1f);
  // The holds add up to 1.4 s of the 3 s needed: 1.4 / 3 = 0.467. Over ten dots that is 4.67,
  // which shows as 5 lit. The tolerance of 0.01 is 0.03 s, about two frames.
  EXPECT_NEAR(Ring(), 0.467f, 0.01f);
  EXPECT_EQ(LitDots(), 5) << "the ring is lit as far as it has filled";
  LetGo();
  EXPECT_EQ(LitDots(), 0);
  EXPECT_FALSE(Shown("gauge"));
  EXPECT_FALSE(Shown("dialog"));
  // A new hold starts from an empty ring.
  HoldR(0.3f);
  EXPECT_NEAR(Ring(), 0.1f, 0.01f);
  LetGo();
  EXPECT_FALSE(Wiped());
}

TEST_F(RestartKey, ThreeSecondsAskOnlyYesGivesThePetUp) {
  HoldR(2.9f);
  EXPECT_FALSE(Shown("dialog"));
  // 2.9 + 0.15 = 3.05 s, just past the three seconds, so the question replaces the gauge within
  // this short stretch.
  HoldR(0.15f);
  EXPECT_TRUE(Shown("dialog"));
  EXPECT_FALSE(Shown("gauge"));
  EXPECT_FALSE(Wiped());

  // No: the pet lives on, and a key still held does not ask again until it is let go.
  Answer(false);
  HoldR(4.0f);
  EXPECT_FALSE(Shown("dialog"));
  EXPECT_FALSE(Wiped());
  LetGo();

  HoldR(3.1f);
  LetGo();
  // The key is already up: once asked, the question stays until it is answered.
  ASSERT_TRUE(Shown("dialog"));
  Answer(true);
  EXPECT_TRUE(Wiped());
  EXPECT_FALSE(Prefs::HasKey("_money"));
  EXPECT_FALSE(Shown("dialog"));
  EXPECT_TRUE(engine::Find("RIP")) << "the grave shows, as after a death";
}

TEST_F(RestartKey, WhileANameIsTypedRIsALetter) {
  engine::Find("petNameInput")->GetComponent<engine::InputField>()->Focus();
  // Longer than the three seconds that would otherwise bring up the question, so it is the focused
  // field that holds it back.
  HoldR(3.5f);
  EXPECT_FALSE(Shown("gauge"));
  EXPECT_FALSE(Shown("dialog"));
  LetGo();
  EXPECT_FALSE(Wiped());
}

}  // namespace
