#include <algorithm>

#include "RunnerFixture.h"

namespace runner::testing {
namespace {

class PlayPetControllerTest : public RunnerTest {
 protected:
  // A long floor, the pet on it, the jump sound; settled on the ground after a few frames.
  PlayPetController& SettledPet() {
    MakeFloor(-5.0f, 200.0f);
    sounds = &MakeSounds();
    PlayPetController& pet = MakePet();
    RunSeconds(0.2f);
    EXPECT_TRUE(pet.onGround);
    return pet;
  }
  float Y(const PlayPetController& pet) const { return pet.transform().position().y; }
  float Vy(const PlayPetController& pet) const { return pet.theRB->velocity().y; }
  bool JumpSounded() const { return sounds->soundEffects[2]->isPlaying(); }

  // Presses (the pointer, or Space), holds for `seconds` in all, releases; returns the highest
  // point reached.
  float PeakOfJump(PlayPetController& pet, float seconds, bool space = false) {
    if (space) {
      engine::Input::FeedKey(engine::Key::Space, true);
      Frame();
    } else {
      Press();
    }
    float peak = Y(pet);
    const int heldFrames = static_cast<int>(seconds / kFrameSeconds + 0.5f);
    for (int i = 1; i < heldFrames; ++i) {
      Frame();
      peak = std::max(peak, Y(pet));
    }
    if (space) {
      engine::Input::FeedKey(engine::Key::Space, false);
      Frame();
    } else {
      Release();
    }
    for (int i = 0; i < 120; ++i) {
      Frame();
      peak = std::max(peak, Y(pet));
    }
    return peak;
  }

  AudioManager* sounds = nullptr;
};

TEST_F(PlayPetControllerTest, FirstActiveSetsScoreZeroAndReadsTheStoredBest) {
  struct Case {
    bool stored;
    std::string best;
  };
  for (const Case& c : {Case{false, "Best Score: 0"}, Case{true, "Best Score: 42"}}) {
    SCOPED_TRACE(c.best);
    TearDown();
    SetUp();
    if (c.stored) store->SetInt("HighScoreRun", 42);
    MakeFloor(-5.0f, 20.0f);
    PlayPetController& pet = MakePet();
    pet.score = 9;
    Frame();
    EXPECT_EQ(TextOf("scoreText"), "Score: 0");
    EXPECT_EQ(TextOf("highscoreText"), c.best);
    EXPECT_EQ(pet.jumpTimeCounter, pet.jumpTime);
    EXPECT_EQ(pet.moveSpeedStore, 5.0f);
    EXPECT_EQ(pet.speedMilestoneCount, 100.0f);
    EXPECT_EQ(pet.speedMilestoneCountStore, 100.0f);
    EXPECT_EQ(pet.speedIncreaseMilestoneStore, 100.0f);
  }
}

TEST_F(PlayPetControllerTest, RunsRightAtItsSpeedOnTheGround) {
  PlayPetController& pet = SettledPet();
  const float x0 = pet.transform().position().x;
  RunSeconds(1.0f);
  EXPECT_NEAR(pet.transform().position().x - x0, 5.0f, 0.2f);
  EXPECT_NEAR(Y(pet), kStandingY, 0.02f);
}

TEST_F(PlayPetControllerTest, PassingMilestonesMultipliesSpeedAndSpacingOnePerFrame) {
  PlayPetController& pet = SettledPet();
  struct Step {
    float x;
    float speed;
    float nextMilestone;
    float spacing;
  };
  const Step steps[] = {
      {99.0f, 5.0f, 100.0f, 100.0f},
      {101.0f, 5.5f, 200.0f, 110.0f},
      // Two milestones: the starting speed times the multiplier squared.
      {201.0f, 6.05f, 310.0f, 121.0f},
      // Far past several milestones: only one is passed in a frame.
      {1000.0f, 6.655f, 431.0f, 133.1f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    pet.transform().SetPosition({s.x, kStandingY});
    Frame();
    EXPECT_FLOAT_EQ(pet.moveSpeed, s.speed);
    EXPECT_FLOAT_EQ(pet.speedMilestoneCount, s.nextMilestone);
    EXPECT_FLOAT_EQ(pet.speedIncreaseMilestone, s.spacing);
  }
}

TEST_F(PlayPetControllerTest, JumpSoundsWithARandomPitchAndRisesAtJumpForce) {
  PlayPetController& pet = SettledPet();
  Press();
  EXPECT_TRUE(JumpSounded());
  const float pitch = sounds->soundEffects[2]->pitch;
  EXPECT_GE(pitch, 0.9f);
  EXPECT_LE(pitch, 1.1f);
  EXPECT_FLOAT_EQ(Vy(pet), 10.0f);
  RunSeconds(0.1f);
  EXPECT_GT(Y(pet), kStandingY + 0.5f);
}

TEST_F(PlayPetControllerTest, HoldingLiftsForAtMostJumpTimePerStayOnTheGround) {
  PlayPetController& pet = SettledPet();
  const float tap = PeakOfJump(pet, kFrameSeconds);
  const float half = PeakOfJump(pet, 0.125f);
  // Both held past jumpTime, and let go before landing (a held pointer on landing lifts
  // the pet again: the ground gave it a new hold time).
  const float longer = PeakOfJump(pet, 0.6f);
  const float longest = PeakOfJump(pet, 1.0f);
  EXPECT_LT(tap + 0.5f, half);
  EXPECT_LT(half + 0.5f, longer);
  // The same hold time, give or take the one frame the pet may still touch the ground in
  // (physics steps fall between frames): one frame's rise of 10 / 60.
  EXPECT_NEAR(longest, longer, 0.25f);

  // Rising at jumpForce off the ground: jumpTime (15 frames) and the frame it runs out in.
  Press();
  int risingInAir = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    risingInAir += !pet.onGround && Vy(pet) == 10.0f;
  }
  Release();
  EXPECT_GE(risingInAir, 14);
  EXPECT_LE(risingInAir, 16);
}

// Space is the keyboard's pointer: a short press hops, a longer hold flies as high as a held
// pointer does.
TEST_F(PlayPetControllerTest, SpaceJumpsAsThePointerDoes) {
  PlayPetController& pet = SettledPet();
  const float pointerHop = PeakOfJump(pet, kFrameSeconds);
  const float pointerHold = PeakOfJump(pet, 0.125f);
  const float spaceHop = PeakOfJump(pet, kFrameSeconds, true);
  const float spaceHold = PeakOfJump(pet, 0.125f, true);
  EXPECT_NEAR(spaceHop, pointerHop, 0.25f);
  EXPECT_NEAR(spaceHold, pointerHold, 0.25f);
  EXPECT_LT(spaceHop + 0.5f, spaceHold);
}

TEST_F(PlayPetControllerTest, ATapInTheAirAfterAReleasedJumpDoesNothing) {
  PlayPetController& pet = SettledPet();
  Press();
  RunSeconds(0.05f);
  Release();
  RunSeconds(0.2f);
  sounds->soundEffects[2]->Stop();
  ASSERT_FALSE(pet.onGround);
  const float before = Vy(pet);
  Press();
  EXPECT_FALSE(JumpSounded());
  EXPECT_LT(Vy(pet), before);
  RunSeconds(0.1f);
  EXPECT_LT(Vy(pet), before);
}

TEST_F(PlayPetControllerTest, AfterRunningOffAnEdgeAHoldRisesSilentlyForUpToJumpTime) {
  MakeFloor(-5.0f, 2.0f);
  sounds = &MakeSounds();
  PlayPetController& pet = MakePet();
  // Off the edge at x = 2 after about 0.4 s; falling a little.
  RunSeconds(0.6f);
  ASSERT_FALSE(pet.onGround);
  ASSERT_LT(Vy(pet), 0.0f);
  Press();
  EXPECT_FALSE(JumpSounded());
  EXPECT_FLOAT_EQ(Vy(pet), 10.0f);
  int risingFrames = 1;
  for (int i = 0; i < 60; ++i) {
    Frame();
    if (Vy(pet) == 10.0f) ++risingFrames;
  }
  // 0.25 s of hold: 15 frames, and the one in which the counter runs out.
  EXPECT_GE(risingFrames, 14);
  EXPECT_LE(risingFrames, 16);
}

}  // namespace
}  // namespace runner::testing
