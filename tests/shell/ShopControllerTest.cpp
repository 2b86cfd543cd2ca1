/*
 * Drives the navigation buttons in a headless game and checks which scene is active, whether the
 * click sounds, whether the pet was saved and what the music does. Most trips follow one path: the
 * tap plays the click, and when the click ends the pet is saved and the next scene loads. The
 * tests therefore count frames of 1/60 s against the clip's length. Forwarding from the start menu
 * and GoToMain are the exceptions, with no click and no wait.
 */
#include <string>

#include "kit/AudioManager.h"
#include "pet/PetController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "shell/MusicClass.h"
#include "shell/ShopController.h"
#include "tests/shell/NavFixture.h"

namespace navtest {
namespace {

// Counts the Start moments of the scene it sits in.
struct StartProbe : engine::Behaviour<StartProbe> {
  // Points at a counter owned by the test. It must be set while the scene is being built, since
  // Start writes through it unchecked.
  int* starts = nullptr;
  void Start() override { ++*starts; }
};

using Prefs = engine::Prefs;

class ShopControllerTest : public NavFixture {
 protected:
  // Entry 0 of the sound list is the click.
  bool ClickPlaying() const { return Sounds().soundEffects[0]->isPlaying(); }
  // Gives the pet coins that only a save can put in the store.
  void MarkPet() {
    Prefs::DeleteKey("_money");
    Pet().money = 777;
  }
  // With the key deleted, GetInt falls back to -1, so 777 can only come from a save made after
  // MarkPet.
  bool PetSaved() const { return Prefs::GetInt("_money", -1) == 777; }
};

struct ForwardCase {
  const char* key;
  const char* expected;
};

TEST_F(ShopControllerTest, StartMenuForwardsAReturningPlayerBeforeAnythingStarts) {
  const ForwardCase cases[] = {
      {"PetSelected", "Main Scene"}, {"CatSelected", "Main Scene"}, {nullptr, "Start Menu"}};
  for (const ForwardCase& c : cases) {
    SCOPED_TRACE(c.key ? c.key : "no adoption");
    // The store is shared by the three cases, so a key left from the one before would forward this
    // one too.
    Prefs::DeleteAll();
    if (c.key) Prefs::SetInt(c.key, 1);
    int startMenuStarts = 0;
    extra["Start Menu"] = [&](engine::World& w) {
      w.CreateObject("probe").AddComponent<StartProbe>()->starts = &startMenuStarts;
    };
    StartGame();
    // Checked before any frame has run as well as after one: the forward is complete when
    // StartGame returns. The probe's count of 0 then shows that the start menu's objects never
    // reached Start.
    EXPECT_EQ(Active(), c.expected);
    Frame();
    EXPECT_EQ(Active(), c.expected);
    EXPECT_EQ(startMenuStarts, c.key ? 0 : 1);
    EXPECT_FALSE(ClickPlaying());
  }
}

TEST_F(ShopControllerTest, ForwardLetsTheRoomsPetCatchUpForTheTimeAway) {
  Prefs::SetInt("PetSelected", 1);
  Prefs::SetFloat("_hunger", 80.0f);
  Prefs::SetString("then", "12/21/2026 22:30:0");  // ten hours before the clock
  StartGame();
  Frame();
  ASSERT_EQ(Active(), "Main Scene");
  // One frame is far too short for decay with the fixture's 3600-second hour, so the drop comes
  // from the ten hours away.
  EXPECT_LT(Pet()._hunger, 80.0f);
  EXPECT_NE(Prefs::GetString("then"), "12/21/2026 22:30:0");
}

struct TripCase {
  void (ShopController::*operation)();
  const char* target;
};

class DelayedTripTest : public ShopControllerTest,
                        public ::testing::WithParamInterface<TripCase> {};

// The click is 0.25 s: 15 frames of 1/60 s.
TEST_P(DelayedTripTest, ClicksThenSavesAndLoadsWhenTheClickEnds) {
  StartGame("Main Scene");
  Frame();
  MarkPet();
  (Nav().*GetParam().operation)();
  EXPECT_TRUE(ClickPlaying());
  // After 14 frames about 0.233 s have passed and the click still sounds; the 15th reaches 0.25 s.
  // For BackToMain the scene name is the same before and after, so there the saved coins are what
  // shows the trip.
  Frames(14);
  EXPECT_EQ(Active(), "Main Scene");
  EXPECT_FALSE(PetSaved());
  Frame();
  EXPECT_EQ(Active(), GetParam().target);
  EXPECT_TRUE(PetSaved());
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryButton, DelayedTripTest,
                         ::testing::Values(TripCase{&ShopController::GoToShop, "Food Shop"},
                                           TripCase{&ShopController::GoToPetShop, "Pet Shop"},
                                           TripCase{&ShopController::GoToClinic, "Clinic"},
                                           TripCase{&ShopController::GoPlay, "Match3"},
                                           TripCase{&ShopController::GoPlay2, "Runner"},
                                           TripCase{&ShopController::GoMemoryGame, "Memory"},
                                           TripCase{&ShopController::GameSelect, "Game Select"},
                                           TripCase{&ShopController::BackToMain, "Main Scene"}));

TEST_F(ShopControllerTest, TheDelayIsTheClicksOwnLength) {
  // Has to be replaced before StartGame, because the scene's sound list takes the clip when it is
  // built. One second is 60 frames, so the 59th still shows the room.
  clickClip = Clip("slow click", 1.0);
  StartGame("Main Scene");
  Frame();
  Nav().GoToShop();
  Frames(59);
  EXPECT_EQ(Active(), "Main Scene");
  Frame();
  EXPECT_EQ(Active(), "Food Shop");
}

TEST_F(ShopControllerTest, PetShopWritesItsLogLineAtTheTap) {
  StartGame("Main Scene");
  Frame();
  Nav().GoToPetShop();
  EXPECT_TRUE(engine::Log::Contains("petshop scene", engine::LogLevel::Info));
}

TEST_F(ShopControllerTest, ClickSoundOnlyClicks) {
  StartGame("Main Scene");
  Frame();
  Nav().ClickSound();
  EXPECT_TRUE(ClickPlaying());
  // Four times the click's length, so a trip hidden behind the click would have shown by now.
  Frames(60);
  EXPECT_EQ(Active(), "Main Scene");
}

TEST_F(ShopControllerTest, GoToMainLeavesOnlyTheStartMenuAtOnceWithoutClickOrSave) {
  StartGame();
  Frame();
  MarkPet();
  Nav().GoToMain();
  EXPECT_FALSE(ClickPlaying());
  // A single frame is enough, where a trip that waited for the click would need 15.
  Frame();
  EXPECT_EQ(Active(), "Main Scene");
  EXPECT_FALSE(PetSaved());

  Enter("Clinic");
  Nav().GoToMain();
  EXPECT_FALSE(ClickPlaying());
  // Outside the start menu the call does nothing. Waiting twice the click's length rules out a
  // delayed trip too.
  Frames(30);
  EXPECT_EQ(Active(), "Clinic");
}

class MusicSwitchTest : public ShopControllerTest {
 protected:
  // From the start menu, where the music player lives, into the room.
  void SetUp() override {
    ShopControllerTest::SetUp();
    StartGame();
    Frame();
    Nav().GoToMain();
    Frame();
  }
  engine::AudioSource& Source() const { return *Music().source; }
  // Frames until the click has ended and the next scene is up.
  void Travel() { Frames(15); }
};

TEST_F(MusicSwitchTest, GameSelectSwitchesAtTheTapAndBackToMainSwitchesBack) {
  ASSERT_EQ(Source().clip, roomTrack);
  // Moves the room track half a second on. The zero after the tap then shows the new track
  // starting from its beginning, while the scene is still the old one.
  Frames(30);
  Nav().GameSelect();
  EXPECT_EQ(Source().clip, gamesTrack);
  EXPECT_TRUE(Source().isPlaying());
  EXPECT_TRUE(Source().loop);
  EXPECT_EQ(Source().time(), 0.0);
  EXPECT_EQ(Active(), "Main Scene");
  Travel();
  EXPECT_EQ(Active(), "Game Select");

  Nav().BackToMain();
  EXPECT_EQ(Source().clip, roomTrack);
  EXPECT_EQ(Source().time(), 0.0);
  Travel();
  EXPECT_EQ(Active(), "Main Scene");
}

TEST_F(MusicSwitchTest, TheTrackAlreadySetIsNotRestarted) {
  Frames(30);
  // The room track is already set, so the navigation leaves it running. Calling the MusicClass
  // switch directly would restart it.
  Nav().BackToMain();
  EXPECT_EQ(Source().clip, roomTrack);
  EXPECT_GT(Source().time(), 0.0);

  Travel();
  Nav().GameSelect();
  Travel();
  Frames(30);
  Nav().GameSelect();
  EXPECT_EQ(Source().clip, gamesTrack);
  EXPECT_GT(Source().time(), 0.0);
}

TEST_F(MusicSwitchTest, TheComparisonIsOnTheTrackSetEvenWhenStopped) {
  // Stopping leaves the room track set as the clip. The games' track differs from it, so the tap
  // switches and starts playback although nothing was playing.
  Source().Stop();
  Nav().GameSelect();
  EXPECT_EQ(Source().clip, gamesTrack);
  EXPECT_TRUE(Source().isPlaying());
}

TEST_F(ShopControllerTest, MissingPartsEndTheTapWithAnErrorAndTheGameGoesOn) {
  struct Case {
    const char* what;
    bool* left;
    const char* error;
  } cases[] = {{"no sound-effect player", &withSounds, "no AudioManager"},
               {"no pet", &withPet, "no PetController"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both switches are restored first, so each case lacks just one part. The log is cleared so
    // that an earlier case's error can't satisfy this one.
    withPet = withSounds = true;
    *c.left = false;
    engine::Log::Clear();
    StartGame("Main Scene");
    Frame();
    // As for a tap: the engine ends the handler and logs its fault.
    world->Guard(&Nav(), "tap", [this] { Nav().GoToShop(); });
    Frames(30);
    EXPECT_EQ(Active(), "Main Scene");
    EXPECT_TRUE(engine::Log::Contains(c.error, engine::LogLevel::Error));
  }
}

TEST_F(ShopControllerTest, ASceneNotYetInTheGameIsNotLoaded) {
  StartGame("Main Scene");
  Frame();
  // This name isn't in the world's scene list, so the load at the end of the click fails with an
  // error.
  Nav().shopScene = "Fish Shop";
  Nav().GoToShop();
  Frames(15);
  EXPECT_EQ(Active(), "Main Scene");
  EXPECT_TRUE(engine::Log::Contains("Fish Shop", engine::LogLevel::Error));
  // Ten more frames with the count still at 1 show that the failed load isn't tried again every
  // frame.
  Frames(10);
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

}  // namespace
}  // namespace navtest
