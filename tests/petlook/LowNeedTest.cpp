/*
 * Checks the mark on a need that runs low: the bar changes colour and the icon pulses for a while,
 * then rests at its normal size with the colour kept. The pet pushes its hunger to the food bar,
 * and the mark reads that same bar, so a test only sets the pet's hunger and runs frames.
 */
#include "pet/LowNeedMark.h"
#include "pet/PetController.h"
#include "pet/PetUIController.h"
#include "platform/core/Engine.h"
#include "tests/pet/PetWorld.h"

namespace {

// A food bar the pet fills, and its icon, marked when the need is low.
class LowNeed : public pettest::PetWorld {
 protected:
  void Open(float food) {
    // Stored before the scene opens, so that the pet starts with this hunger.
    Prefs::SetFloat("_hunger", food);
    scene = [](engine::World& w) {
      pettest::AddPet(w);
      auto* panel = w.CreateObject("PetUIController").AddComponent<PetUIController>();
      panel->foodBar = w.CreateObject("foodBar").AddComponent<engine::Image>()->self();
      engine::SceneObject& icon = w.CreateObject("icon");
      auto* mark = icon.AddComponent<LowNeedMark>();
      mark->bar = panel->foodBar;
      mark->icon = icon.handle();
      mark->normalColor = kOrange;
    };
    PetWorld::Open();
    Frame();
  }
  static constexpr engine::Color kOrange{1.0f, 0.6f, 0.3f, 1.0f};
  engine::Color BarColor() { return engine::Find("foodBar")->GetComponent<engine::Image>()->color; }
  float IconScale() { return engine::Find("icon")->transform().localScale().x; }
  PetController& pet() { return *PetController::instance.get(); }
  using Prefs = engine::Prefs;
};

TEST_F(LowNeed, ALowNeedPulsesWhenTheSceneOpensThenRestsMarked) {
  Open(15.0f);
  Run(0.2f);
  EXPECT_GT(IconScale(), 1.0f) << "pulsing";
  // A default-made mark supplies the expected colour, so the test follows the class if that
  // default changes.
  EXPECT_EQ(BarColor(), LowNeedMark().lowColor);
  Run(1.2f);
  EXPECT_FLOAT_EQ(IconScale(), 1.0f) << "at rest, still marked";
  EXPECT_EQ(BarColor(), LowNeedMark().lowColor);
}

TEST_F(LowNeed, CrossingTheLinePulsesAndGoingBackOverItUnmarks) {
  Open(50.0f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(IconScale(), 1.0f);
  EXPECT_EQ(BarColor(), kOrange);
  pet()._hunger = 19.0f;
  Run(0.2f);
  EXPECT_GT(IconScale(), 1.0f);
  // The line itself is not low: 19 is marked, while exactly 20 gets the normal colour back.
  pet()._hunger = 20.0f;
  Frame();
  EXPECT_EQ(BarColor(), kOrange);
}

}  // namespace
