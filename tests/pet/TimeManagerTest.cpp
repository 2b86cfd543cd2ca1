#include "pet/TimeManager.h"
#include "tests/pet/PetWorld.h"

namespace {

class GameClock : public pettest::PetWorld {
 protected:
  // The clock alone, counting the frames in which an hour would tick for the pet.
  int TicksOver(float seconds, float frame) {
    int ticks = 0;
    for (float t = 0.0f; t < seconds; t += frame) {
      Frame(frame);
      if (TimeManager::gameHourTimer < 0.0f) ++ticks;
    }
    return ticks;
  }
};

TEST_F(GameClock, OneTickPerHourAndOneFrame) {
  scene = [](engine::World& w) {
    w.CreateObject("Clock").AddComponent<TimeManager>()->hourLength = 1.0f;
  };
  Open();
  // 1 s hours at 0.3 s frames: 1, 0.7, 0.4, 0.1, -0.2 (tick), then 1 again: five frames.
  EXPECT_EQ(TicksOver(6.0f, 0.3f), 4);
  // At 0.25 s frames the timer lands on 0 exactly and is reset from there: no hour ticks.
  TimeManager::gameHourTimer = 0.0f;
  EXPECT_EQ(TicksOver(6.0f, 0.25f), 0);
}

TEST_F(GameClock, ZeroLengthNeverTicks) {
  scene = [](engine::World& w) {
    w.CreateObject("Clock").AddComponent<TimeManager>()->hourLength = 0.0f;
  };
  Open();
  EXPECT_EQ(TicksOver(2.0f, 0.3f), 0);
  EXPECT_EQ(TimeManager::gameHourTimer, 0.0f);
}

TEST_F(GameClock, NextSceneGoesOnWithTheSameHour) {
  scene = [](engine::World& w) {
    w.CreateObject("Clock").AddComponent<TimeManager>()->hourLength = 60.0f;
  };
  startMenu = scene;
  Open();
  Frame(0.5f);
  TimeManager::gameHourTimer = 12.5f;
  world->LoadScene("Start Menu");
  Frame(0.5f);  // the old scene's clock, its last frame
  Frame(0.5f);  // the new scene's clock, its first
  EXPECT_FLOAT_EQ(TimeManager::gameHourTimer, 11.5f);
}

}  // namespace
