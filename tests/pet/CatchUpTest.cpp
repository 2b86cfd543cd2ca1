#include <limits>

#include "pet/DateStamp.h"
#include "pet/FillBowl.h"
#include "pet/FirstMeetBasket.h"
#include "pet/FriendlyHeartsController.h"
#include "pet/LightController.h"
#include "pet/PetController.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Settings.h"
#include "platform/view/Animator.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Toggle.h"
#include "tests/pet/PetWorld.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Prefs;
using pettest::At;

constexpr double kHourSeconds = 3600.0;

class CatchUp : public pettest::PetWorld {
 protected:
  void SetUp() override {
    PetWorld::SetUp();
    scene = [](engine::World& w) { pettest::AddPet(w, {.hourLength = 600.0f}); };
  }
  PetController& pet() { return *PetController::instance.get(); }
  // A pet saved with these needs, then the app closed for `away` seconds and started again.
  void SavedThenAway(float hunger, float happiness, int bathroom, double away,
                     const std::string& sceneName = "Clinic") {
    Prefs::SetFloat("_hunger", hunger);
    Prefs::SetFloat("_happiness", happiness);
    Prefs::SetInt("_bathroom", bathroom);
    Prefs::SetString("then", "12/22/2026 8:30:0");
    AwayFor(away);
    Open(sceneName);
    Frame();
  }
};

TEST_F(CatchUp, NeedsFollowTheTimeAway) {
  struct Case {
    double hours;
    float hunger, happiness;
    int bathroom;
  };
  const Case cases[] = {
      {10.0, 15.0f, 0.0f, 20},
      {0.5, 57.75f, 55.775f, 96},
      // 7.9 h × 8 = 63.2: the bathroom loses whole points only.
      {7.9, 24.45f, 0.0f, 37},
      // The clock set back: food, happiness and bathroom rise as the rates say, up to full.
      {-1.0, 64.5f, 67.1f, 100},
      {-10.0, 100.0f, 60.0f, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    clock.Set(At("2026-12-22 08:30:00"));
    SavedThenAway(60.0f, 60.0f, 100, c.hours * kHourSeconds);
    EXPECT_NEAR(pet()._hunger, c.hunger, 1e-4);
    EXPECT_NEAR(pet()._happiness, c.happiness, 1e-4);
    EXPECT_EQ(pet()._bathroom, c.bathroom);
    // "then" is the end of this start's catch-up.
    EXPECT_EQ(Prefs::GetString("then"), FormatStamp(clock.Now()));
    Kill();
  }
  EXPECT_EQ(ErrorLines(), 0);
}

// A day of time that never passed (the device clock set back) leaves the pet no unhappier and
// not ill, and an illness already on record keeps its later date, so the clock put right does
// not find the pet four days ill before its time.
TEST_F(CatchUp, AClockSetBackNeverHarmsThePet) {
  clock.Set(At("2026-12-22 08:30:00"));
  SavedThenAway(60.0f, 60.0f, 100, -24.0 * kHourSeconds);
  EXPECT_FLOAT_EQ(pet()._hunger, 100.0f);
  EXPECT_FLOAT_EQ(pet()._happiness, 60.0f);
  EXPECT_EQ(pet()._health, "Boa");
  EXPECT_FALSE(Prefs::HasKey("sick"));
  Kill();

  // Too fat, so ill whatever the time: found ill again on the clock's earlier day.
  clock.Set(At("2026-12-22 08:30:00"));
  Prefs::SetFloat("_weigth", 60.0f);
  Prefs::SetString("sick", "12/22/2026 0:0:0");
  SavedThenAway(60.0f, 60.0f, 100, -24.0 * kHourSeconds);
  EXPECT_EQ(pet()._health, "Ruim");
  EXPECT_EQ(Prefs::GetString("sick"), "12/22/2026 0:0:0");
  Kill();
  clock.Set(At("2026-12-25 23:59:59"));
  Open("Clinic");
  Frame();
  EXPECT_TRUE(engine::Find("Pet"));
}

// Crafted saves: the bathroom level stays within the int range however far it is pushed (the
// first is emptied to 0, so the pet soils the room in the same frame and is back at 100).
TEST_F(CatchUp, TheBathroomLevelNeverWrapsRound) {
  const struct {
    int bathroom;
    double hours;
    int after;
  } cases[] = {{std::numeric_limits<int>::min() + 1, 10.0, 100},
               {std::numeric_limits<int>::max() - 1, -1.0, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bathroom);
    clock.Set(At("2026-12-22 08:30:00"));
    SavedThenAway(60.0f, 60.0f, c.bathroom, c.hours * kHourSeconds);
    EXPECT_EQ(pet()._bathroom, c.after);
    Kill();
  }
}

// A game killed in the frame after its start keeps the time away: the caught-up pet is saved
// with the new "then", not only when the scene ends.
TEST_F(CatchUp, AKillRightAfterTheStartKeepsTheTimeAway) {
  SavedThenAway(60.0f, 60.0f, 100, 10.0 * kHourSeconds);
  Kill();
  Open("Clinic");
  Frame();
  EXPECT_FLOAT_EQ(pet()._hunger, 15.0f);
  EXPECT_EQ(pet()._bathroom, 20);
}

TEST_F(CatchUp, AnHourPausedAwayIsCaughtUpAtTheNextStart) {
  Open("Clinic");
  Frame();
  world->Pause(true);
  ASSERT_TRUE(world->quitRequested());
  world->Shutdown();
  Kill();
  AwayFor(kHourSeconds);
  Open("Clinic");
  Frame();
  EXPECT_FLOAT_EQ(pet()._hunger, 55.5f);
  EXPECT_EQ(pet()._bathroom, 92);
}

TEST_F(CatchUp, AgeAndSizeGoByCalendarDaysInTheRoom) {
  struct Case {
    const char* birth;
    bool petKind;
    int age;
    float size;
  };
  // Now is 12/22 08:30.
  const Case cases[] = {
      {"12/22/2026 0:0:0", true, 1, 1.4f},  {"12/22/2026 0:0:0", false, 1, 1.7f},
      {"12/21/2026 0:0:0", true, 2, 1.5f},  {"12/18/2026 0:0:0", true, 5, 1.8f},
      {"12/18/2026 0:0:0", false, 5, 2.1f}, {"12/17/2026 0:0:0", true, 6, 1.9f},
      {"11/1/2026 0:0:0", false, 52, 2.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.birth);
    Prefs::DeleteAll();
    if (c.petKind) Prefs::SetInt("PetSelected", 0);
    Prefs::SetString("birth", c.birth);
    Open();
    Frame();
    EXPECT_EQ(pet()._age, c.age);
    EXPECT_FLOAT_EQ(engine::Find("Pet")->transform().localScale().x, c.size);
    Kill();
  }
}

TEST_F(CatchUp, TheAdoptionDayEndsAtMidnight) {
  clock.Set(At("2026-12-22 23:59:59"));
  Open();
  Frame();
  EXPECT_EQ(Prefs::GetString("birth"), "12/22/2026 0:0:0");
  EXPECT_EQ(pet()._age, 1);
  clock.Set(At("2026-12-23 00:00:00"));
  Reopen();
  Frame();
  EXPECT_EQ(pet()._age, 2);
  // Outside the room the age is the saved one.
  pet()._age = 1;
  pet().SavePet();
  Reopen("Clinic");
  Frame();
  EXPECT_EQ(pet()._age, 1);
}

TEST_F(CatchUp, FourDaysSickAndThePetDiesAtTheStart) {
  Prefs::SetString("sick", "12/18/2026 0:0:0");
  Prefs::SetInt("PetSelected", 0);
  Prefs::SetString("_name", "Rex");
  clock.Set(At("2026-12-21 23:59:59"));
  Open();
  Frame();
  EXPECT_TRUE(engine::Find("Pet"));
  EXPECT_EQ(Prefs::GetString("_name"), "Rex");

  clock.Set(At("2026-12-22 00:00:00"));
  Reopen();
  Frame();
  EXPECT_FALSE(engine::Find("Pet"));
  EXPECT_TRUE(engine::Find("RIP"));
  // The wipe came before the load, which wrote a new pet's defaults.
  EXPECT_FALSE(Prefs::HasKey("PetSelected"));
  EXPECT_FALSE(Prefs::HasKey("sick"));
  EXPECT_EQ(Prefs::GetString("_name"), "Buba");
  Run(3.1f);
  EXPECT_EQ(world->ActiveScene().name, "Start Menu");
  EXPECT_EQ(ErrorLines(), 0);
}

// The death empties the pet's store; the player's volumes and seen hints are not the pet's.
TEST_F(CatchUp, ThePlayersSettingsOutliveThePetsDeath) {
  engine::testing::TempDir folder;
  engine::DataFolder::SetCurrent(folder.path());
  engine::Settings::Current().SetMuteAll(true);
  engine::Settings::Current().MarkHintDone("feed");
  Prefs::SetString("sick", "12/17/2026 0:0:0");
  Prefs::SetInt("PetSelected", 0);
  Open();
  Run(3.1f);
  ASSERT_EQ(world->ActiveScene().name, "Start Menu");
  ASSERT_FALSE(Prefs::HasKey("PetSelected"));

  engine::Settings::Forget();
  EXPECT_TRUE(engine::Settings::Current().muteAll());
  EXPECT_TRUE(engine::Settings::Current().HintDone("feed"));
  engine::Settings::Forget();
  engine::DataFolder::SetCurrent("");
}

TEST_F(CatchUp, UnreadableStoredTimesFallBackWithOneLineEach) {
  Prefs::SetFloat("_hunger", 60.0f);
  Prefs::SetString("then", "yesterday");
  Prefs::SetString("birth", "12/40/2026 0:0:0");
  Prefs::SetString("sick", "");
  Open();
  Frame();
  EXPECT_EQ(ErrorLines(), 3);
  EXPECT_TRUE(engine::Log::Contains("\"then\"", engine::LogLevel::Error));
  EXPECT_TRUE(engine::Log::Contains("\"birth\"", engine::LogLevel::Error));
  EXPECT_TRUE(engine::Log::Contains("\"sick\"", engine::LogLevel::Error));
  // No time away, adopted today, no illness on record.
  EXPECT_FLOAT_EQ(pet()._hunger, 60.0f);
  EXPECT_EQ(pet()._age, 1);
  EXPECT_TRUE(engine::Find("Pet"));
  EXPECT_EQ(Prefs::GetString("then"), "12/22/2026 8:30:0");
  EXPECT_EQ(Prefs::GetString("birth"), "12/22/2026 0:0:0");
  EXPECT_FALSE(Prefs::HasKey("sick"));
  // Rewritten: the next start reads them without a word.
  Reopen();
  Frame();
  EXPECT_EQ(ErrorLines(), 3);
}

TEST_F(CatchUp, TheLampDecidesWhetherThePetRestsAway) {
  scene = [](engine::World& w) {
    pettest::AddPet(w, {.hourLength = 600.0f});
    engine::SceneObject& lamp = w.CreateObject("LightController");
    auto* toggle = w.CreateObject("toggleLight").AddComponent<engine::Toggle>();
    lamp.AddComponent<LightController>()->toggleLight = engine::HandleTo(toggle);
  };
  struct Case {
    int lampOn;
    float energy;
    double hours;
    float after;
  };
  // Resting in the dark is capped at 100 only: a pet the hourly decay left below 0 climbs back
  // from there. The last four: the device clock set back, and the energy still within 0..100.
  const Case cases[] = {{0, 50.0f, 10.0, 100.0f}, {0, 50.0f, 2.0, 70.0f},   {1, 50.0f, 2.0, 30.0f},
                        {1, 50.0f, 10.0, 0.0f},   {0, -2.0f, 0.1, -1.0f},   {1, 50.0f, -2.0, 70.0f},
                        {0, 95.0f, -1.0, 85.0f},  {1, 95.0f, -1.0, 100.0f}, {0, 5.0f, -1.0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lampOn << " " << c.hours);
    Prefs::SetInt("LampOn", c.lampOn);
    Prefs::SetFloat("_energy", c.energy);
    SavedThenAway(60.0f, 60.0f, 100, c.hours * kHourSeconds, "Main Scene");
    EXPECT_NEAR(pet()._energy, c.after, 1e-4);
    Kill();
    clock.Set(At("2026-12-22 08:30:00"));
  }
}

TEST_F(CatchUp, WithoutALampTheEnergyWaits) {
  Prefs::SetFloat("_energy", 50.0f);
  SavedThenAway(60.0f, 60.0f, 100, 10.0 * kHourSeconds, "Main Scene");
  EXPECT_FLOAT_EQ(pet()._energy, 50.0f);
}

TEST_F(CatchUp, AnOlderPetAddsFriendshipOnceInEachRoomStart) {
  scene = [](engine::World& w) {
    pettest::AddPet(w, {.hourLength = 600.0f});
    w.CreateObject("FriendlyHeartsController").AddComponent<FriendlyHeartsController>();
  };
  auto heartsAt = [this](const char* birth, const std::string& sceneName = "Main Scene") {
    Prefs::SetString("birth", birth);
    Open(sceneName);
    Frame();
    const int hearts = FriendlyHeartsController::instance->heartsNumber;
    Kill();
    return hearts;
  };
  EXPECT_EQ(heartsAt("12/19/2026 0:0:0"), 0);  // age 4
  EXPECT_EQ(heartsAt("12/18/2026 0:0:0"), 1);  // age 5
  EXPECT_EQ(heartsAt("12/14/2026 0:0:0"), 1);  // age 9
  EXPECT_EQ(heartsAt("12/13/2026 0:0:0"), 2);  // age 10
  EXPECT_EQ(heartsAt("12/13/2026 0:0:0"), 2);
  EXPECT_EQ(heartsAt("12/13/2026 0:0:0", "Clinic"), 0);
  Prefs::SetInt("Bowl", 1);
  EXPECT_EQ(heartsAt("12/13/2026 0:0:0"), 3);
}

TEST_F(CatchUp, TheFirstRoomStartMeetsThePetInItsBasket) {
  scene = [](engine::World& w) {
    pettest::AddPet(w, {.hourLength = 600.0f});
    engine::SceneObject& basket = w.CreateTemplate("basket");
    basket.AddComponent<engine::SpriteRenderer>();
    w.CreateObject("FirstMeetBasket").AddComponent<FirstMeetBasket>()->basket = basket.handle();
  };
  auto anim = [] { return engine::Find("Pet")->GetComponent<engine::Animator>(); };
  Open("Clinic");
  Frame();
  EXPECT_FALSE(engine::Find("basket"));
  EXPECT_FALSE(Prefs::HasKey("birth"));

  Reopen("Main Scene");
  Frame();
  EXPECT_TRUE(engine::Find("basket"));
  EXPECT_EQ(anim()->speed, 0.0f);
  Run(3.05f);
  EXPECT_FALSE(engine::Find("basket"));
  EXPECT_EQ(anim()->speed, 1.0f);

  Reopen("Main Scene");
  Frame();
  EXPECT_FALSE(engine::Find("basket"));
  EXPECT_EQ(anim()->speed, 1.0f);
}

class Bowl : public CatchUp {
 protected:
  static void AddBowl(engine::World& w) {
    engine::SceneObject& o = w.CreateObject("FillBowl");
    o.tag = "Bowl";
    o.transform().SetPosition({3.0f, 0.0f});
    o.AddComponent<engine::SpriteRenderer>();
    o.AddComponent<engine::BoxCollider2D>();
    auto* bowl = o.AddComponent<FillBowl>();
    bowl->bowl.name = "bowl";
    bowl->bowlWater.name = "bowlWater";
    bowl->water = w.CreateObject("water", &o).handle();
  }
  // The bowl's picture, and "+ water" while the water in it shows.
  static std::string Shows() {
    return engine::Find("FillBowl")->GetComponent<engine::SpriteRenderer>()->sprite.name +
           (engine::Find("water") ? " + water" : "");
  }
};

TEST_F(Bowl, ATapFillsTheEmptyBowlOnce) {
  scene = [](engine::World& w) {
    pettest::AddPet(w);
    AddBowl(w);
  };
  Open();
  Frame();
  EXPECT_EQ(Shows(), "bowl");
  TapWorld({3.0f, 0.0f});
  EXPECT_EQ(Shows(), "bowlWater + water");
  EXPECT_EQ(Prefs::GetInt("FullBowl"), 1);
  EXPECT_TRUE(Played(2));
  StopSounds();
  TapWorld({3.0f, 0.0f});
  EXPECT_FALSE(Played(2));
}

TEST_F(Bowl, AnHourAwayDriesItWhicheverStartsFirst) {
  const std::function<void(engine::World&)> orders[] = {
      [](engine::World& w) {
        pettest::AddPet(w);
        AddBowl(w);
      },
      [](engine::World& w) {
        AddBowl(w);
        pettest::AddPet(w);
      },
  };
  for (const auto& order : orders) {
    scene = order;
    for (double away : {0.5 * kHourSeconds, kHourSeconds}) {
      SCOPED_TRACE(away);
      Prefs::SetInt("FullBowl", 1);
      Prefs::SetString("then", FormatStamp(clock.Now()));
      AwayFor(away);
      Open();
      Frame();
      EXPECT_EQ(Shows(), away < kHourSeconds ? "bowlWater + water" : "bowl");
      // Emptying is only what this visit shows.
      EXPECT_EQ(Prefs::GetInt("FullBowl"), 1);
      Kill();
    }
  }
}

}  // namespace
