/*
 * Checks what the pet writes to the store, what a later start reads back, and what a restart
 * wipes. Tests change the live pet's fields, then let it save through a direct call, a pause or an
 * orderly close, and read the stored keys or the pet of the next run. A restart goes the other
 * way: the store is emptied, a grave stands for a while and the Start Menu follows, and nothing on
 * that path may write the old pet back.
 */
#include "pet/PetController.h"
#include "pet/RIPController.h"
#include "platform/core/Engine.h"
#include "tests/pet/PetWorld.h"

namespace {

using engine::Prefs;

class PetState : public pettest::PetWorld {
 protected:
  void SetUp() override {
    PetWorld::SetUp();
    scene = [](engine::World& w) { pettest::AddPet(w); };
  }
  PetController& pet() { return *PetController::instance.get(); }
};

TEST_F(PetState, FirstStartWritesEveryDefault) {
  Open("Clinic");
  Frame();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("_hunger"), 60.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("_happiness"), 60.0f);
  EXPECT_EQ(Prefs::GetInt("_bathroom"), 100);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("_energy"), 100.0f);
  EXPECT_EQ(Prefs::GetInt("_money"), 250);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("_weigth"), 2.0f);
  EXPECT_EQ(Prefs::GetInt("_age"), 1);
  EXPECT_EQ(Prefs::GetString("_health"), "Boa");
  EXPECT_EQ(Prefs::GetString("_name"), "Buba");
  EXPECT_EQ(Prefs::GetString("then"), "12/22/2026 8:30:0");
  // No time away on a first start: the catch-up leaves the defaults as they are.
  EXPECT_FLOAT_EQ(pet()._hunger, 60.0f);
  EXPECT_FLOAT_EQ(pet()._happiness, 60.0f);
  EXPECT_EQ(pet()._bathroom, 100);
  // Outside the room no adoption date is made.
  EXPECT_FALSE(Prefs::HasKey("birth"));
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(PetState, PetKindStartsAtFourKilos) {
  // A stored 0 is not the same as a missing key: without the key the pet starts at 2, as in the
  // test above. It is set before Open because the pet picks its starting weight as it starts.
  Prefs::SetInt("PetSelected", 0);
  Open("Clinic");
  Frame();
  EXPECT_FLOAT_EQ(pet()._weigth, 4.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("_weigth"), 4.0f);
}

TEST_F(PetState, SavedPetLoadsBackAndEverySaveRestamps) {
  Open("Clinic");
  Frame();
  pet()._hunger = 42.5f;
  pet()._happiness = 77.25f;
  pet()._bathroom = 33;
  pet()._energy = 12.0f;
  pet()._weigth = 6.125f;
  pet()._age = 9;
  pet()._health = "Ruim";
  pet()._name = "Rex";
  pet().money = 1234;
  // Moved before the save to show that the stamp is taken at that moment. The clock then stands
  // still through Reopen, so the next start finds no time away and hunger comes back as 42.5, not
  // reduced.
  clock.Set(pettest::At("2026-12-22 09:07:03"));
  pet().SavePet();
  EXPECT_EQ(Prefs::GetString("then"), "12/22/2026 9:7:3");

  Reopen("Clinic");
  Frame();
  EXPECT_FLOAT_EQ(pet()._hunger, 42.5f);
  EXPECT_FLOAT_EQ(pet()._happiness, 77.25f);
  EXPECT_EQ(pet()._bathroom, 33);
  EXPECT_FLOAT_EQ(pet()._weigth, 6.125f);
  EXPECT_EQ(pet()._age, 9);
  EXPECT_EQ(pet()._health, "Ruim");
  EXPECT_EQ(pet()._name, "Rex");
  EXPECT_EQ(pet().money, 1234);
}

TEST_F(PetState, PauseSavesAndQuitsResumeDoesNothing) {
  Open("Clinic");
  Frame();
  pet().money = 999;
  // False is the resume. The stored 250 stays although the pet now holds 999, so it is the later
  // Pause(true) that saves.
  world->Pause(false);
  EXPECT_EQ(Prefs::GetInt("_money"), 250);
  EXPECT_FALSE(world->quitRequested());
  world->Pause(true);
  EXPECT_EQ(Prefs::GetInt("_money"), 999);
  EXPECT_TRUE(world->quitRequested());
}

TEST_F(PetState, ClosingBeforeThePetStartsKeepsTheSave) {
  Open("Clinic");
  Frame();
  pet().money = 777;
  pet()._name = "Rex";
  // The app closes right after a scene is built, before its first frame: the new pet has
  // loaded nothing and must not save its empty fields over the real pet.
  Reopen("Clinic");
  // The call before this one closed a pet that had loaded, which stored 777 and "Rex". This one
  // closes its successor, which has not run a frame.
  Reopen("Clinic");
  EXPECT_EQ(Prefs::GetInt("_money"), 777);
  EXPECT_EQ(Prefs::GetString("_name"), "Rex");
}

class Restart : public PetState {
 protected:
  // Puts keys beside the pet's own fields, so that a wipe limited to the pet's values would be
  // caught.
  void FillStore() {
    for (const char* key : {"PetSelected", "Bowl", "Ball", "Bed", "HighScore", "HighScore3Dot",
                            "HighScoreRun", "LampOn", "Poop", "FullBowl"}) {
      Prefs::SetInt(key, 1);
    }
    Prefs::SetFloat("AdTimer", 12.0f);
    Prefs::SetString("birth", "12/1/2026 0:0:0");
  }
};

TEST_F(Restart, RestartWipesTheStoreShowsTheGraveThenTheStartMenu) {
  Open();
  Frame();
  FillStore();
  pet().RestartGame();
  // The pet is gone after this frame. Reading the keys only then also catches a save made on its
  // way out.
  Frame();
  for (const char* key : {"PetSelected", "Bowl", "HighScore", "HighScoreRun", "AdTimer", "LampOn",
                          "birth", "_money", "_hunger", "then"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Prefs::HasKey(key));
  }
  EXPECT_FALSE(engine::Find("Pet"));
  ASSERT_TRUE(engine::Find("RIP"));
  // The grave holds the room for about 3 s: still there after 2.9 s more, replaced by the menu
  // after 3.1 s.
  Run(2.9f);
  EXPECT_EQ(world->ActiveScene().name, "Main Scene");
  Run(0.2f);
  EXPECT_EQ(world->ActiveScene().name, "Start Menu");
  EXPECT_FALSE(engine::Find("RIP"));
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(Restart, WithoutAGraveTheDeadPetStillLeavesForTheStartMenu) {
  Open();
  Frame();
  engine::Destroy(*engine::Find("RIPController"));
  Frame();
  FillStore();
  pet().RestartGame();
  Frame();
  EXPECT_FALSE(Prefs::HasKey("PetSelected"));
  // The wipe shows after one frame and the change of scene after two. Without a grave there is no
  // wait of 3 s, only one logged error that names the absent component.
  Frame();
  EXPECT_EQ(world->ActiveScene().name, "Start Menu");
  EXPECT_EQ(ErrorLines(), 1);
  EXPECT_TRUE(engine::Log::Contains("RIPController", engine::LogLevel::Error));
}

TEST_F(Restart, QuittingUnderTheGraveLeavesTheStoreWiped) {
  Open();
  Frame();
  pet()._name = "Rex";
  pet().money = 5000;
  pet().RestartGame();
  // One second falls within the grave's three, so the app closes before the menu loads. The quit
  // must not store "Rex" and 5000 again.
  Run(1.0f);
  world->Shutdown();
  EXPECT_FALSE(Prefs::HasKey("_name"));
  EXPECT_FALSE(Prefs::HasKey("_money"));
}

}  // namespace
