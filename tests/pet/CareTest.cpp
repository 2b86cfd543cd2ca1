/*
 * Tests the direct care of the pet: feeding, playing, healing for coins, and how soon each reaches
 * the store. Every test starts in the clinic with one frame already run, sets the needs or the
 * money by hand, calls one action and reads the pet and the stored values. Whether a frame runs
 * between the action and the check matters, since frames judge the pet's health anew and save its
 * slow changes.
 */
#include "pet/MedicineController.h"
#include "pet/PetController.h"
#include "platform/core/Engine.h"
#include "tests/pet/PetWorld.h"

namespace {

using engine::Prefs;

class Care : public pettest::PetWorld {
 protected:
  void SetUp() override {
    PetWorld::SetUp();
    scene = [](engine::World& w) {
      pettest::AddPet(w, {.hourLength = 600.0f});
      w.CreateObject("MedicineController").AddComponent<MedicineController>();
    };
    Open("Clinic");
    Frame();
  }
  PetController& pet() { return *PetController::instance.get(); }
  MedicineController& medicine() {
    return *engine::Find("MedicineController")->GetComponent<MedicineController>();
  }
};

TEST_F(Care, EatCapsAtAFullBowl) {
  pet()._hunger = 80.0f;
  pet().Eat(30);
  EXPECT_FLOAT_EQ(pet()._hunger, 100.0f);
  // A level below zero is added to as it is: -2 + 30 gives 28, not 30.
  pet()._hunger = -2.0f;
  pet().Eat(30);
  EXPECT_FLOAT_EQ(pet()._hunger, 28.0f);
}

TEST_F(Care, PlayStopsAtItsLimits) {
  // Each need lies closer to its limit than one step of play, so all four must stop exactly there:
  // food and energy at 0, happiness at 100, weight at 1.
  pet()._hunger = 0.05f;
  pet()._energy = 0.01f;
  pet()._happiness = 99.9f;
  pet()._weigth = 1.002f;
  Frame(1.0f);
  pet().Play();
  EXPECT_EQ(pet()._hunger, 0.0f);
  EXPECT_EQ(pet()._energy, 0.0f);
  EXPECT_EQ(pet()._happiness, 100.0f);
  EXPECT_EQ(pet()._weigth, 1.0f);

  pet()._hunger = 50.0f;
  pet()._happiness = 50.0f;
  pet()._weigth = 5.0f;
  pet()._energy = 50.0f;
  // After a half-second frame, one Play adds 0.3 happiness and takes 0.1 food, 0.0025 weight and
  // 0.05 energy.
  Frame(0.5f);
  pet().Play();
  EXPECT_FLOAT_EQ(pet()._happiness, 50.3f);
  EXPECT_FLOAT_EQ(pet()._hunger, 49.9f);
  EXPECT_FLOAT_EQ(pet()._weigth, 4.9975f);
  EXPECT_FLOAT_EQ(pet()._energy, 49.95f);
}

// What a killed game finds in the store: a care action and coins at once, and the needs'
// slow change (the mini-games' play) within a second.
TEST_F(Care, TheStoreFollowsThePetWithinASecond) {
  pet().money = 1500;
  medicine().HealPet();
  // No frame has run since the healing took 1000 of the 1500 coins, so the action itself did the
  // saving.
  EXPECT_EQ(Prefs::GetInt("_money"), 500);
  EXPECT_EQ(Prefs::GetString("_health"), "Boa");
  pet().AddMoney(9);
  EXPECT_EQ(Prefs::GetInt("_money"), 509);

  Frame();
  pet()._happiness = 42.0f;
  Run(0.5f);
  EXPECT_NE(Prefs::GetFloat("_happiness"), 42.0f) << "not every frame";
  // Together with the wait above this makes 1.05 s, just over the second allowed.
  Run(0.55f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("_happiness"), 42.0f);
}

TEST_F(Care, HealingCostsAThousandCoins) {
  pet()._weigth = 5.0f;
  pet()._health = "Ruim";
  Prefs::SetString("sick", "12/22/2026 0:0:0");
  // One coin short: the refusal plays its own sound and leaves coins, health and the illness date
  // untouched.
  pet().money = 999;
  medicine().HealPet();
  EXPECT_TRUE(Played(2));
  EXPECT_FALSE(Played(1));
  EXPECT_EQ(pet().money, 999);
  EXPECT_EQ(pet()._health, "Ruim");
  EXPECT_TRUE(Prefs::HasKey("sick"));

  // Exactly the price is enough and leaves 0.
  pet().money = 1000;
  medicine().HealPet();
  EXPECT_TRUE(Played(1));
  EXPECT_EQ(pet().money, 0);
  EXPECT_EQ(pet()._health, "Boa");
  EXPECT_FALSE(Prefs::HasKey("sick"));
  // Paid and stored at once, with the healed pet.
  EXPECT_EQ(Prefs::GetInt("_money"), 0);
  EXPECT_EQ(Prefs::GetString("_health"), "Boa");
}

TEST_F(Care, HealingAPetThatStillStarvesLastsOneFrame) {
  // Healing does not feed the pet, so the next frame finds it starving, makes it ill again and
  // records a new illness.
  pet()._hunger = 0.5f;
  pet().money = 2000;
  Frame();
  medicine().HealPet();
  EXPECT_EQ(pet()._health, "Boa");
  Frame();
  EXPECT_EQ(pet()._health, "Ruim");
  EXPECT_TRUE(Prefs::HasKey("sick"));
}

}  // namespace
