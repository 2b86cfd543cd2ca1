/*
 * Drives the ad services frame by frame in a small world whose "Game Select" scene holds a
 * full-screen button that logs its taps. Each test starts from reset services, a seeded random and
 * a manual clock, and moves game time by running frames of a sixtieth of a second. The outcome is
 * read back from the shared call log, the objects in the scene and the log lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/services/Clock.h"
#include "platform/services/HouseAds.h"
#include "platform/services/RecordingAds.h"
#include "platform/services/ServiceCallLog.h"
#include "platform/services/Services.h"
#include "platform/view/Button.h"
#include "platform/view/Canvas.h"
#include "platform/view/Image.h"
#include "platform/view/Input.h"
#include "platform/view/InputDispatch.h"
#include "platform/view/RectTransform.h"

namespace engine {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    Random::Seed(3);
    Services::Reset();
    Input::Reset();
    clock.Set(*LocalDateTime::Parse("2026-12-22 08:30:00"));
    Clock::Install(&clock);
    world.AddSubsystem(&input);
    world.StartGame();
  }
  // Input and clock are declared after the world and so destroyed before it, which is why the
  // subsystem is removed and the clock uninstalled here, while both still exist.
  void TearDown() override {
    world.RemoveSubsystem(&input);
    Clock::Install(nullptr);
    Services::Reset();
    Log::SetEcho(true);
  }

  void Run(double seconds) {
    // Runs whole frames until their steps add up to the time asked, so it can overshoot by a
    // frame: 0.01 seconds still runs one frame of about 0.0167.
    for (double t = 0.0; t < seconds; t += kFrameSeconds) world.Frame(kFrameSeconds);
  }
  // Press and release over a canvas point, one frame each, as a player's tap.
  void Tap(Vec2 canvasPx) {
    Input::FeedPointerButton(0, true, canvasPx);
    world.Frame(kFrameSeconds);
    Input::FeedPointerButton(0, false, canvasPx);
    world.Frame(kFrameSeconds);
  }
  static Vec2 CentreOf(const SceneObject& o) {
    return o.GetComponent<RectTransform>()->rect().center();
  }

  // "Game Select" has a full-screen button of the game's own under where the ad goes.
  World world{SceneList{
      {"Game Select",
       [](World& w) {
         SceneObject& canvas = w.CreateObject("Canvas");
         canvas.AddComponent<Canvas>();
         SceneObject& b = w.CreateObject("GoToShop", &canvas);
         b.transform().SetLocalPosition({540.0f, 960.0f});
         b.AddComponent<RectTransform>()->size = {1080.0f, 1920.0f};
         b.AddComponent<Image>();
         // The logged line is how a test tells whether a tap got through to the game.
         b.AddComponent<Button>()->onClick.AddListener([] { Log::Info("game button tapped"); });
       }},
      {"Room", [](World&) {}},
  }};
  InputDispatch input;
  ManualClock clock;
};

TEST_F(AdsTest, RecordingAdsAreReadyOnceInitialisedAndRecordEveryCallButIsReady) {
  AdService& ads = Services::ads();
  EXPECT_FALSE(ads.IsReady());
  ads.Show();
  ads.Initialise("1234567", false);
  EXPECT_TRUE(ads.IsReady());
  Run(0.5);
  ads.Show();
  EXPECT_TRUE(ads.IsReady());

  // The show made before initialising is logged too, with a false result, and the three IsReady
  // calls leave no entry, so exactly three remain.
  const auto& calls = ServiceCallLog::Ads().calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].call, "show");
  EXPECT_EQ(std::get<bool>(*calls[0].Find("result")), false);
  EXPECT_EQ(calls[1].call, "initialise");
  EXPECT_EQ(std::get<std::string>(*calls[1].Find("gameId")), "1234567");
  EXPECT_EQ(std::get<bool>(*calls[1].Find("testMode")), false);
  EXPECT_EQ(calls[2].call, "show");
  EXPECT_EQ(std::get<bool>(*calls[2].Find("result")), true);
  // The manual clock stands still while Run moves game time, so the wall time is unchanged though
  // the second show has a later game time than initialise.
  EXPECT_EQ(calls[2].at, "2026-12-22 08:30:00");
  EXPECT_NEAR(calls[2].gameTime, Time::now(), 1e-9);
  EXPECT_GT(calls[2].gameTime, calls[1].gameTime);
  EXPECT_EQ(static_cast<RecordingAds&>(ads).shownCount(), 1);
}

TEST_F(AdsTest, HouseAdCoversTheGameAndClosesAfterAboutThreeSeconds) {
  HouseAds ads;
  Services::InstallAds(&ads);
  Services::ads().Initialise("1234567", false);
  ASSERT_TRUE(Services::ads().IsReady());
  Services::ads().Show();

  SceneObject* overlay = world.Find("HouseAd");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(ads.overlay().get(), overlay);
  EXPECT_GT(overlay->GetComponent<Canvas>()->sortingOrder, 1000);
  EXPECT_FALSE(Services::ads().IsReady());
  // A second show while one is up puts up nothing more.
  Services::ads().Show();
  EXPECT_EQ(world.FindObjectsOfType<Canvas>().size(), 2u);

  // The backdrop swallows taps meant for the game underneath; no close button yet.
  Tap({540.0f, 960.0f});
  EXPECT_FALSE(Log::Contains("game button tapped"));
  EXPECT_EQ(world.Find("HouseAdClose"), nullptr);
  // The tap above already used two frames, so this stops a little under half a second short of the
  // delay, and the next 0.6 seconds pass it by a little over 0.1.
  Run(HouseAds::kCloseDelaySeconds - 0.5);
  EXPECT_EQ(world.Find("HouseAdClose"), nullptr);
  Run(0.6);
  SceneObject* close = world.Find("HouseAdClose");
  ASSERT_NE(close, nullptr);

  Tap(CentreOf(*close));
  EXPECT_EQ(world.Find("HouseAd"), nullptr);
  EXPECT_FALSE(ads.overlay());
  EXPECT_TRUE(Services::ads().IsReady());
  Tap({540.0f, 960.0f});
  EXPECT_TRUE(Log::Contains("game button tapped"));

  const auto& calls = ServiceCallLog::Ads().calls();
  ASSERT_EQ(calls.size(), 3u);
  // Entry 0 is the initialise call, so 1 and 2 are the show that put the ad up and the one refused
  // while it was still there.
  EXPECT_EQ(std::get<bool>(*calls[1].Find("result")), true);
  EXPECT_EQ(std::get<bool>(*calls[2].Find("result")), false);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// Esc closes the ad once its close button shows, and not before.
TEST_F(AdsTest, EscClosesTheHouseAdOnceItsCloseButtonShows) {
  HouseAds ads;
  ads.Initialise("1234567", false);
  ads.Show();
  auto escape = [this] {
    Input::FeedKey(Key::Escape, true);
    world.Frame(kFrameSeconds);
    Input::FeedKey(Key::Escape, false);
    world.Frame(kFrameSeconds);
  };
  escape();
  EXPECT_TRUE(ads.overlay());
  Run(HouseAds::kCloseDelaySeconds + 0.2);
  escape();
  EXPECT_FALSE(ads.overlay());
  EXPECT_FALSE(Log::Contains("game button tapped"));
}

TEST_F(AdsTest, HouseAdGoesWithItsScene) {
  HouseAds ads;
  ads.Initialise("1234567", false);
  ads.Show();
  ASSERT_TRUE(ads.overlay());
  world.LoadScene("Room");
  // Runs past the close delay to show that an ad whose scene has gone raises no error when its
  // button would have been due.
  Run(HouseAds::kCloseDelaySeconds + 1.0);
  EXPECT_FALSE(ads.overlay());
  EXPECT_EQ(world.Find("HouseAd"), nullptr);
  EXPECT_TRUE(ads.IsReady());
  EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace engine
