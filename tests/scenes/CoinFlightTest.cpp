#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "pet/CoinFlight.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/view/Camera.h"
#include "platform/view/DrawList.h"
#include "platform/view/Input.h"
#include "platform/view/RectTransform.h"
#include "platform/view/SceneDrawer.h"
#include "scenes/GameScenes.h"
#include "tests/support/FakePictures.h"
#include "tests/support/RealScenesTest.h"

namespace {

using engine::Vec2;

// The real shops, with a pet of 600 coins, tapped through the pointer as a player does.
class CoinFlightTest : public RealScenesTest {
 protected:
  void Adopt() override { engine::Prefs::SetInt("_money", 600); }

  void Enter(const char* scene) {
    engine::LoadScene(scene);
    Frames(30);
  }
  // A press and a release on a shown control, or on a world object through the camera.
  void Tap(const char* name) {
    const engine::SceneObject* o = engine::Find(name);
    ASSERT_NE(o, nullptr) << name;
    const auto* rect = o->GetComponent<engine::RectTransform>();
    const Vec2 at = rect ? rect->rect().center()
                         : engine::Camera::main()->WorldToScreen(o->transform().position());
    engine::Input::FeedPointerButton(0, true, at);
    Frames(1);
    engine::Input::FeedPointerButton(0, false, at);
    Frames(1);
  }
  std::vector<Vec2> FlyingCoins() const {
    std::vector<Vec2> at;
    for (const engine::Handle<engine::Image>& coin : CoinFlight::instance->coins) {
      if (coin->gameObject().activeSelf()) at.push_back(coin->transform().localPosition());
    }
    return at;
  }
  Vec2 CoinBox() const {
    return CoinFlight::instance->coinBox->GetComponent<engine::RectTransform>()->rect().center();
  }
  // Whether a frame now draws anything that the frame before did not.
  bool Redraws() {
    drawer.Collect(pictures, list);
    Frames(1);
    drawer.Collect(pictures, list);
    return list.changed();
  }
  // Follows a flight from its first frame to the landing of its last coin: the coins that fly
  // near the end are nearer the box than those near the start.
  void ExpectAFlightThatLands() {
    const std::vector<Vec2> leaving = FlyingCoins();
    ASSERT_FALSE(leaving.empty()) << "the purchase sent no coins";
    const float start = (leaving[0] - CoinBox()).Length();
    Frames(static_cast<int>(CoinFlight::instance->seconds() * 0.5f / kStepSeconds));
    const std::vector<Vec2> arriving = FlyingCoins();
    ASSERT_FALSE(arriving.empty());
    EXPECT_LT((arriving[0] - CoinBox()).Length(), start * 0.5f);
    Frames(static_cast<int>(CoinFlight::instance->seconds() / kStepSeconds));
    EXPECT_TRUE(FlyingCoins().empty()) << "every coin has landed and gone";
  }

  engine::testing::FakePictures pictures;
  engine::SceneDrawer drawer;
  engine::DrawList list;
};

TEST_F(CoinFlightTest, AFoodBoughtSendsCoinsToTheBoxAndTheShopIsStillOnceTheyLand) {
  Enter("Food Shop");
  EXPECT_FALSE(Redraws());
  Tap("Apple");
  EXPECT_EQ(engine::Prefs::GetInt("_money"), 590);
  ExpectAFlightThatLands();
  // The "+1" line floats a little longer than the coins fly.
  Frames(60);
  EXPECT_FALSE(Redraws());
}

TEST_F(CoinFlightTest, AnAccessoryBoughtSendsCoinsAndARefusalSendsNone) {
  Enter("Pet Shop");
  Tap("Football");
  Tap("buyButton");
  EXPECT_EQ(engine::Prefs::GetInt("Ball"), 3);
  ExpectAFlightThatLands();

  Tap("Bed");
  Tap("buyButton");
  EXPECT_FALSE(engine::Prefs::HasKey("Bed")) << "350 coins do not buy a bed";
  EXPECT_TRUE(FlyingCoins().empty());
}

}  // namespace
