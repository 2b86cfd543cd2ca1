#include <algorithm>

#include "RunnerFixture.h"

namespace runner::testing {
namespace {

using engine::ObjectPool;
using engine::SceneObject;

class CoinTest : public RunnerTest {};

TEST_F(CoinTest, OnlyThePlayerCollectsAndEachCoinPaysScoreAndMoney) {
  MakeFloor(-10.0f, 40.0f);
  AudioManager& sounds = MakeSounds();
  PetController& life = MakePetLife(100);
  PlayPetController& pet = MakePet();
  const Templates t = MakeTemplates();
  SceneObject& first = ObjectPool::Shared().Spawn(*t.coin, {2.0f, 1.0f});
  SceneObject& second = ObjectPool::Shared().Spawn(*t.coin, {4.0f, 1.0f});
  // A crate that is not the player falls through a third coin.
  SceneObject& passed = ObjectPool::Shared().Spawn(*t.coin, {-5.0f, 1.0f});
  SceneObject& crate = world->CreateObject("crate");
  crate.transform().SetPosition({-5.0f, 3.0f});
  crate.AddComponent<engine::Rigidbody2D>();
  crate.AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};

  RunSeconds(0.15f);
  EXPECT_EQ(TextOf("scoreText"), "Score: 0");
  RunSeconds(1.0f);

  EXPECT_EQ(pet.score, 10);
  EXPECT_EQ(TextOf("scoreText"), "Score: 10");
  EXPECT_EQ(life.money, 110);
  EXPECT_TRUE(sounds.soundEffects[1]->isPlaying());
  EXPECT_TRUE(passed.activeSelf());
  EXPECT_LT(crate.transform().position().y, 1.0f);
  // Collected coins are handed back for reuse.
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  EXPECT_EQ(ObjectPool::Shared().pooledCount(*t.coin), 2);
  EXPECT_EQ(&ObjectPool::Shared().Spawn(*t.coin, {30.0f, 1.0f}), &second);
}

TEST_F(CoinTest, TheBestScoreFollowsTheScoreCoinByCoin) {
  store->SetInt("HighScoreRun", 7);
  MakeFloor(-10.0f, 40.0f);
  MakeSounds();
  MakePet();
  const Templates t = MakeTemplates();
  for (float x : {2.0f, 4.0f, 6.0f}) ObjectPool::Shared().Spawn(*t.coin, {x, 1.0f});

  std::vector<int> stored;
  std::vector<std::string> shown;
  for (int i = 0; i < 90; ++i) {
    Frame();
    const int best = store->GetInt("HighScoreRun");
    if (stored.empty() || stored.back() != best) {
      stored.push_back(best);
      shown.push_back(TextOf("highscoreText"));
    }
  }
  // 5 does not beat 7; 10 and 15 do, each at its coin.
  EXPECT_EQ(stored, (std::vector<int>{7, 10, 15}));
  EXPECT_EQ(shown, (std::vector<std::string>{"Best Score: 7", "Best Score: 10", "Best Score: 15"}));
}

class RunCycleTest : public RunnerTest {
 protected:
  // The whole cycle: a camera 2 units ahead of the pet carries the generation point 12 units
  // ahead and the removal marker 12 behind.
  void MakeRun(float coinChance, float spikesChance) {
    camera = &MakeCamera(12.0f, 12.0f);
    MakeSounds();
    pet = &MakePet();
    generator = &MakeGenerator(0.0f, coinChance, spikesChance);
    generator->generationPoint = camera->transform().Find("ahead")->handle();
    manager = &MakeGameManager(*pet, *generator);
  }
  SceneObject& DeathScreen() { return manager->theDeathScreen->gameObject(); }
  void RunUntilTheRunEnds(float maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 60) && pet->gameObject().activeSelf(); ++i)
      Frame();
  }

  SceneObject* camera = nullptr;
  PlayPetController* pet = nullptr;
  PlatformGenerator* generator = nullptr;
  GameManager* manager = nullptr;
};

TEST_F(RunCycleTest, AKillboxTouchEndsTheRunShowsThePointsAndRestoresTheSpeed) {
  MakeRun(0.0f, 0.0f);
  // A milestone every 2 units, so the pet is faster when it meets the spike at x = 9.
  pet->speedIncreaseMilestone = 2.0f;
  Frame();
  EXPECT_FALSE(DeathScreen().activeSelf());
  pet->score = 7;
  ObjectPool::Shared().Spawn(*CoinGenerator::instance->spikes, {9.0f, 1.5f});
  RunSeconds(1.0f);
  ASSERT_GT(pet->moveSpeed, 5.0f);

  RunUntilTheRunEnds(3.0f);
  EXPECT_FALSE(pet->gameObject().activeSelf());
  EXPECT_TRUE(DeathScreen().activeSelf());
  EXPECT_EQ(TextOf("totalPointsText"), "7$");
  EXPECT_EQ(TextOf("scoreText"), "Score: 0");
  EXPECT_EQ(pet->score, 0);
  EXPECT_EQ(pet->moveSpeed, 5.0f);
  EXPECT_EQ(pet->speedMilestoneCount, 2.0f);
  EXPECT_EQ(pet->speedIncreaseMilestone, 2.0f);
  // Ended: the pet does nothing more while hidden.
  const float x = pet->transform().position().x;
  RunSeconds(0.5f);
  EXPECT_EQ(pet->transform().position().x, x);
}

TEST_F(RunCycleTest, RestartPutsPetAndGeneratorBackAndReusesTheClearedPieces) {
  MakeRun(50.0f, 0.0f);
  RunSeconds(4.0f);
  ObjectPool::Shared().Spawn(*CoinGenerator::instance->spikes,
                             pet->transform().position() + engine::Vec2{2.0f, 0.6f});
  RunUntilTheRunEnds(2.0f);
  ASSERT_FALSE(pet->gameObject().activeSelf());
  const float cameraOffset = camera->transform().position().x - pet->transform().position().x;
  const int platformsMade = Existing("platform");
  const size_t shownBefore =
      Shown("platform").size() + Shown("coin").size() + Shown("spikes").size();

  manager->Reset();
  EXPECT_FALSE(DeathScreen().activeSelf());
  EXPECT_TRUE(pet->gameObject().activeSelf());
  EXPECT_EQ(pet->transform().position(), (engine::Vec2{0.0f, kStandingY}));
  EXPECT_EQ(generator->transform().position(), (engine::Vec2{-1.5f, 0.0f}));
  EXPECT_EQ(manager->platformList.size(), shownBefore);
  EXPECT_TRUE(Shown("platform").empty() && Shown("coin").empty() && Shown("spikes").empty());
  EXPECT_EQ(TextOf("scoreText"), "Score: 0");

  // Laid anew from the start point, one per frame, from the pieces handed back.
  for (int frame = 1; frame <= 3; ++frame) {
    Frame();
    EXPECT_EQ(Shown("platform").size(), static_cast<size_t>(frame));
  }
  RunSeconds(0.5f);
  std::vector<float> xs;
  for (SceneObject* p : Shown("platform")) xs.push_back(p->transform().position().x);
  std::sort(xs.begin(), xs.end());
  ASSERT_FALSE(xs.empty());
  EXPECT_EQ(xs.front(), 0.0f);
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], kPlatformWidth);
  EXPECT_EQ(Existing("platform"), platformsMade);
  // The camera came back with the pet and keeps its offset.
  EXPECT_NEAR(camera->transform().position().x - pet->transform().position().x, cameraOffset,
              1e-4f);
}

TEST_F(RunCycleTest, ALongPlayReusesThePiecesThatFellBehind) {
  MakeRun(40.0f, 0.0f);
  for (int run = 0; run < 3; ++run) {
    RunSeconds(10.0f);
    manager->RestartGame();
    manager->Reset();
  }
  RunSeconds(1.0f);
  // 150 units were run over; the 24 units between the marker and the generation point hold
  // 8 or 9 platforms, and a few more wait in the pool.
  EXPECT_LE(Existing("platform"), 12);
  EXPECT_LE(Existing("coin"), 12);
}

}  // namespace
}  // namespace runner::testing
