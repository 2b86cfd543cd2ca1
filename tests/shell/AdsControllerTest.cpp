/*
 * Runs AdsController in a headless world, frame by frame, and judges it by the calls the ad
 * service log gathered and by the timer kept in the preferences. A test picks where the player is
 * with Enter and lets game time pass with Run. An ad shows only once the timer has run out and the
 * selection is the active scene. Enter itself runs a frame, so it counts towards the timer too.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/services/HouseAds.h"
#include "platform/services/ServiceCallLog.h"
#include "platform/store/Prefs.h"
#include "shell/AdsController.h"
#include "tests/shell/ExtrasFixture.h"

namespace {

// An ad service whose readiness the test decides.
class ScriptedAds : public engine::AdService {
 public:
  bool ready = true;

 protected:
  void DoInitialise(const std::string&, bool) override {}
  bool DoIsReady() override { return ready; }
  bool DoShow() override { return true; }
};

// Adds one for each logged call whose name matches exactly. The log spans the whole test, restarts
// included, so the tests compare running totals.
int CallsOf(const std::string& call) {
  int n = 0;
  for (const engine::ServiceCall& c : engine::ServiceCallLog::Ads().calls()) n += c.call == call;
  return n;
}
int AdsShown() { return CallsOf("show"); }

void AddController(engine::World& w) {
  w.CreateObject("AdsController").AddComponent<AdsController>();
}

// The room holds the controller, as the first scene a player sees does.
class AdsControllerTest : public ExtrasFixture {
 protected:
  void SetUp() override {
    ExtrasFixture::SetUp();
    // The fixture reads this builder when the scene is built, so it has to be set before
    // StartGame.
    mainScene = AddController;
  }
};

// The frame run by Enter plus 89.9 s is still short of 90, and the next 0.2 s crosses it.
TEST_F(AdsControllerTest, FirstRunWaitsNinetySecondsThenShowsInTheSelection) {
  StartGame();
  Enter("Game Select");
  Run(89.9);
  EXPECT_EQ(AdsShown(), 0);
  Run(0.2);
  EXPECT_EQ(AdsShown(), 1);

  // Initialising has to be the first call in the log. The id is checked for its form only: seven
  // characters, all of them digits.
  const engine::ServiceCall& init = engine::ServiceCallLog::Ads().calls().front();
  ASSERT_EQ(init.call, "initialise");
  const std::string id = std::get<std::string>(*init.Find("gameId"));
  EXPECT_EQ(id.size(), 7u);
  EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_FALSE(std::get<bool>(*init.Find("testMode")));
}

TEST_F(AdsControllerTest, TimerRunOutElsewhereShowsOnEnteringThenWaitsEighty) {
  StartGame();
  Run(90.0 + 120.0);
  EXPECT_EQ(AdsShown(), 0);
  // The timer goes on falling below zero outside the selection: 90 - 210 = -120, with a second of
  // slack for float rounding.
  EXPECT_LT(engine::Prefs::GetFloat(AdsController::kTimerKey), -119.0f);

  Enter("Game Select");
  Frame();  // the controller's first frame in the selection
  EXPECT_EQ(AdsShown(), 1);
  Run(79.9);
  EXPECT_EQ(AdsShown(), 1);
  Run(0.2);
  EXPECT_EQ(AdsShown(), 2);
}

// An expired timer waits for readiness. The tolerance of 1e-4 is far below a frame's 0.0167 s, so
// the timer must be reset in the very frame that shows the ad.
TEST_F(AdsControllerTest, WaitsForAReadyAdThenShowsAtOnce) {
  ScriptedAds ads;
  ads.ready = false;
  engine::Services::InstallAds(&ads);
  StartGame();
  Enter("Game Select");
  Run(120.0);
  EXPECT_EQ(AdsShown(), 0);

  ads.ready = true;
  Frame();
  EXPECT_EQ(AdsShown(), 1);
  EXPECT_NEAR(AdsController::instance->timer, AdsController::kBetweenAdsSeconds, 1e-4);
}

TEST_F(AdsControllerTest, MiniGamesNeverShowAds) {
  StartGame();
  Enter("Match3");
  Run(300.0);
  EXPECT_EQ(AdsShown(), 0);
}

// Before and after the restart 60 + 29.5 s leave the 90 s unfinished, and one more second
// completes them. A timer begun afresh at the restart would show nothing here.
TEST_F(AdsControllerTest, TimerCarriesAcrossARestart) {
  StartGame();
  Run(60.0);
  Restart();
  Enter("Game Select");
  Run(29.5);
  EXPECT_EQ(AdsShown(), 0);
  Run(1.0);
  EXPECT_EQ(AdsShown(), 1);
}

// After 10 s the timer stands at 80. The frame after the wipe takes off 1/60 s and writes the
// result, so the value comes from the live controller and not from the emptied store.
TEST_F(AdsControllerTest, AWipedStoreGetsTheLivingTimerBack) {
  StartGame();
  Run(10.0);
  engine::Prefs::DeleteAll();
  Frame();
  EXPECT_NEAR(engine::Prefs::GetFloat(AdsController::kTimerKey), 80.0f - 1.0f / 60.0f, 0.05f);
}

// The desktop game's ads: an overlay of our own over the scene.
TEST_F(AdsControllerTest, OnTheDesktopTheHouseAdCoversOnlyTheSelection) {
  engine::HouseAds ads;
  engine::Services::InstallAds(&ads);
  StartGame();
  Run(100.0);
  EXPECT_EQ(world->Find("HouseAd"), nullptr);
  Enter("Match3");
  Run(5.0);
  EXPECT_EQ(world->Find("HouseAd"), nullptr);

  Enter("Game Select");
  Frame();
  EXPECT_NE(world->Find("HouseAd"), nullptr);
  EXPECT_EQ(AdsShown(), 1);
  Enter("Main Scene");
  EXPECT_EQ(world->Find("HouseAd"), nullptr);
  // The world goes before the local ad service does, so no object in it outlives the service it
  // was using. TearDown copes with the missing world.
  world.reset();
  engine::Services::InstallAds(nullptr);
}

// Every scene holds one, so entering a scene again offers a second controller.
TEST_F(AdsControllerTest, OneControllerLivesAndKeepsItsTimer) {
  gameSelect = AddController;
  match3 = AddController;
  StartGame();
  Run(50.0);
  Enter("Game Select");
  Enter("Match3");
  Enter("Main Scene");
  Run(1.0);

  EXPECT_EQ(world->FindObjectsOfType<AdsController>().size(), 1u);
  EXPECT_EQ(CallsOf("initialise"), 1);
  // Frames run: 3000 in the first 50 s, one for each of the three Enter calls and 60 in the last
  // second, 3063 in all. That leaves 38.95 s, which a newcomer's fresh timer would not match.
  EXPECT_NEAR(AdsController::instance->timer, 90.0f - 3063.0f / 60.0f, 0.05f);
  EXPECT_NEAR(engine::Prefs::GetFloat(AdsController::kTimerKey), AdsController::instance->timer,
              1e-4);
}

}  // namespace
