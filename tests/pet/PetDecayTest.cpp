/*
 * Runs the pet frame by frame and checks how its needs fall and what follows from them. A test
 * picks a scene builder, opens the world and runs one frame so that the pet has loaded, then
 * overwrites the pet's fields and looks at fields, stored keys and animator flags after more
 * frames. The static hour timer sets the pace: tests of the hourly tick use one-second hours, the
 * others keep hours of 600 s.
 */
#include <vector>

#include "pet/PetController.h"
#include "pet/PoopController.h"
#include "pet/TimeManager.h"
#include "platform/core/Engine.h"
#include "platform/view/Animator.h"
#include "tests/pet/PetWorld.h"

namespace {

using engine::Prefs;

// Hours of 1 s at frames of 0.3 s: the pet sees the timer below 0 in every fifth frame.
constexpr float kHour = 1.0f;
constexpr float kStep = 0.3f;

class Decay : public pettest::PetWorld {
 protected:
  void SetUp() override {
    PetWorld::SetUp();
    // Long hours, so that no tick disturbs the tests of the other steps.
    scene = [](engine::World& w) { pettest::AddPet(w, {.hourLength = 600.0f, .rate = 5}); };
  }
  // Must come before Open: the builder runs when the scene is built, so a later call would leave
  // the standing clock at 600 s.
  void ShortHours() {
    scene = [](engine::World& w) { pettest::AddPet(w, {.hourLength = kHour, .rate = 5}); };
  }
  PetController& pet() { return *PetController::instance.get(); }
  // Runs frames up to and including the next one in which an hour ticks.
  void NextTick() {
    // The frame runs before the check, so a call made while the timer still stands below 0 from
    // the last tick goes on to the next one.
    do Frame(kStep);
    while (TimeManager::gameHourTimer >= 0.0f);
  }
  bool AnimBool(const char* name) {
    return engine::Find("Pet")->GetComponent<engine::Animator>()->GetBool(name);
  }
};

TEST_F(Decay, EachNeedFallsOncePerHourAndMayEndBelowZero) {
  ShortHours();
  Open("Clinic");
  Frame(kStep);
  pet()._hunger = 3.0f;
  pet()._happiness = 70.0f;
  pet()._energy = 50.5f;
  pet()._bathroom = 60;
  NextTick();
  EXPECT_FLOAT_EQ(pet()._hunger, -2.0f);
  EXPECT_FLOAT_EQ(pet()._happiness, 65.0f);
  EXPECT_FLOAT_EQ(pet()._energy, 45.5f);
  EXPECT_EQ(pet()._bathroom, 55);
  // A full cycle is five frames here; only the tick frame counts.
  for (int i = 0; i < 4; ++i) Frame(kStep);
  EXPECT_FLOAT_EQ(pet()._happiness, 65.0f);
  NextTick();
  // Happiness fell again but hunger did not: once hunger is below 0, a tick leaves it where it is.
  EXPECT_FLOAT_EQ(pet()._hunger, -2.0f);
  EXPECT_FLOAT_EQ(pet()._happiness, 60.0f);
}

TEST_F(Decay, OneTickPerCycleWhicheverUpdatesFirst) {
  for (bool clockFirst : {true, false}) {
    SCOPED_TRACE(clockFirst ? "clock first" : "pet first");
    // The timer is static and outlives the world, so the value left by the first order would shift
    // the ticks of the second.
    TimeManager::gameHourTimer = 0.0f;
    scene = [clockFirst](engine::World& w) {
      pettest::AddPet(w, {.hourLength = kHour, .rate = 5, .clockFirst = clockFirst});
    };
    Open("Clinic");
    Frame(kStep);
    // Six ticks of 5 end at 70. Starting near 0 would hide ticks, since hunger stops falling once
    // it is below 0.
    pet()._hunger = 100.0f;
    std::vector<int> tickFrames;
    // 31 frames are six cycles of five and one over: six ticks, unless one fell in frame 0, which
    // would bring a seventh in frame 30.
    for (int frame = 0; frame < 31; ++frame) {
      const float before = pet()._hunger;
      Frame(kStep);
      if (pet()._hunger != before) {
        EXPECT_FLOAT_EQ(before - pet()._hunger, 5.0f);
        tickFrames.push_back(frame);
      }
    }
    // 1 s hours at 0.3 s frames: a cycle of five frames, the frame below 0 included.
    ASSERT_EQ(tickFrames.size(), 6u);
    for (size_t i = 1; i < tickFrames.size(); ++i) EXPECT_EQ(tickFrames[i] - tickFrames[i - 1], 5);
    Kill();
  }
}

TEST_F(Decay, SoilingHappensInTheTickFrame) {
  scene = [](engine::World& w) {
    pettest::AddPet(w, {.hourLength = kHour, .rate = 5});
    engine::SceneObject& poop = w.CreateTemplate("poop");
    poop.tag = "poop";
    engine::SceneObject& at = w.CreateObject("poopLocation");
    at.transform().SetPosition({2.0f, -1.0f});
    auto* poops = w.CreateObject("PoopController").AddComponent<PoopController>();
    poops->poop = poop.handle();
    poops->poopLocation = at.handle();
  };
  Open();
  Frame(kStep);
  // The tick takes 7 to 2, and the soiling follows in the same frame, so NextTick returns with the
  // refill to 100 and the lost happiness already in place.
  pet()._bathroom = 7;
  pet()._happiness = 30.0f;
  NextTick();
  EXPECT_EQ(pet()._bathroom, 100);
  EXPECT_FLOAT_EQ(pet()._happiness, 0.0f);
  EXPECT_EQ(Prefs::GetInt("Poop"), 1);
  ASSERT_EQ(engine::FindAllWithTag("poop").size(), 1u);
  EXPECT_EQ(engine::FindWithTag("poop")->transform().position(), engine::Vec2(2.0f, -1.0f));
}

TEST_F(Decay, SoilingAwayFromTheRoomIsOnlyRecorded) {
  Open("Clinic");
  Frame(kStep);
  // Hours last 600 s here, so no tick plays a part: standing at 5 is itself enough to soil. The
  // scene has no PoopController, which must not be logged as an error.
  pet()._bathroom = 5;
  Frame(kStep);
  EXPECT_EQ(pet()._bathroom, 100);
  EXPECT_EQ(Prefs::GetInt("Poop"), 1);
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(Decay, SicknessThresholds) {
  struct Case {
    float hunger, happiness, weigth;
    bool sick;
  };
  // The limits belong to the sick side: a weight of 50 or 1 makes the pet ill, 49.99 and 1.01 do
  // not. Hunger or happiness at 1 is enough alone, while both at 1.01 still leave it well.
  const Case cases[] = {
      {60, 60, 50.0f, true}, {60, 60, 1.0f, true}, {60, 60, 49.99f, false},  {60, 60, 1.01f, false},
      {1.0f, 60, 5, true},   {60, 1.0f, 5, true},  {1.01f, 1.01f, 5, false},
  };
  Open("Clinic");
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hunger << " " << c.happiness << " " << c.weigth);
    // Illness does not pass by itself, so without clearing the key and the health every case after
    // a sick one would read as sick.
    Prefs::DeleteKey("sick");
    pet()._health = "Boa";
    pet()._hunger = c.hunger;
    pet()._happiness = c.happiness;
    pet()._weigth = c.weigth;
    Frame();
    EXPECT_EQ(pet()._health, c.sick ? "Ruim" : "Boa");
    EXPECT_EQ(Prefs::GetString("sick"), c.sick ? "12/22/2026 0:0:0" : "");
  }
}

TEST_F(Decay, IllnessStaysUntilHealedAndKeepsThePetHungry) {
  Open();
  Frame();
  pet()._weigth = 50.0f;
  Frame();
  EXPECT_TRUE(AnimBool("Hungry"));
  // Both reasons to look hungry are taken away, the weight that made it ill and the low hunger.
  // The flag must now come from the illness alone, and it drops once the health is set back.
  pet()._weigth = 5.0f;
  pet()._hunger = 100.0f;
  Run(1.0f);
  EXPECT_EQ(pet()._health, "Ruim");
  EXPECT_TRUE(AnimBool("Hungry"));
  pet()._health = "Boa";
  Frame();
  EXPECT_FALSE(AnimBool("Hungry"));
  pet()._hunger = 24.9f;
  Frame();
  EXPECT_TRUE(AnimBool("Hungry"));
}

TEST_F(Decay, TapOnThePetShowsAHeartForASecondAndCapsHappiness) {
  Open();
  Frame();
  pet()._happiness = 99.5f;
  TapWorld({0.2f, -0.2f});
  EXPECT_FLOAT_EQ(pet()._happiness, 100.0f);
  ASSERT_EQ(engine::FindAllWithTag("heart").size(), 1u);
  EXPECT_EQ(engine::FindWithTag("heart")->transform().position(), engine::Vec2(0.5f, 1.0f));
  Run(1.0f);
  EXPECT_EQ(engine::FindAllWithTag("heart").size(), 0u);
  // Beside the pet: nothing.
  pet()._happiness = 50.0f;
  TapWorld({2.0f, 2.0f});
  EXPECT_FLOAT_EQ(pet()._happiness, 50.0f);
}

TEST_F(Decay, HappyMomentsOnlyInTheRoom) {
  auto happyWithin = [this](float seconds) {
    for (float t = 0; t < seconds; t += kFrameSeconds) {
      pet()._happiness = 90.0f;
      Frame();
      if (AnimBool("Happy")) return true;
    }
    return false;
  };
  Open("Clinic");
  Frame();
  // The clinic gets 12 s, longer than the 9.1 s within which the room has to show a happy moment,
  // so the wait is not simply too short.
  EXPECT_FALSE(happyWithin(12.0f));

  Reopen("Main Scene");
  Frame();
  EXPECT_TRUE(happyWithin(9.1f));
  // No "PetSelected": the cat kind's happy sound.
  EXPECT_TRUE(Played(8));
  EXPECT_FALSE(Played(5));
  // Shown for 2 s, then rest.
  Run(1.9f);
  EXPECT_TRUE(AnimBool("Happy"));
  Run(0.2f);
  EXPECT_FALSE(AnimBool("Happy"));
}

}  // namespace
