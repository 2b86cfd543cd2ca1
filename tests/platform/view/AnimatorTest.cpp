/*
 * Steps a small scene frame by frame and checks the pose an Animator works out from its motions,
 * and how that pose reaches the pictures. Bools and triggers choose the motion, Frame() moves time
 * on, and the result is read from pose(), from Animator::PoseOf() or from a SpriteRenderer's
 * placement(). The expected values depend on the frame counts, so the motions' periods and the
 * numbers passed to Frames() must be changed together.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "platform/view/Animator.h"
#include "platform/view/SpriteRenderer.h"

namespace engine {
namespace {

class AnimatorTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    pet = &world->CreateObject("Pet");
    pet->transform().SetPosition({1, 2});
    animator = pet->AddComponent<Animator>();
    // The motion with the empty name is the idle one; the other two answer to the bool or trigger
    // they are named after. The numbers are the size of the movement and its period: this bob
    // reaches 0.2 and takes 60 frames for a cycle, so 15 frames bring it to its top.
    animator->AddMotion({"", MotionKind::Bob, 0.2f, 1.0f});
    animator->AddMotion({"IsSad", MotionKind::Droop, 0.3f, 0.5f});
    animator->AddMotion({"Happy", MotionKind::Hop, 0.5f, 0.5f});
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  SceneObject* pet = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, SpeedZeroFreezesThePoseWhereItIs) {
  Frames(15);
  const Pose moving = animator->pose();
  ASSERT_GT(moving.offset.y, 0.05f) << "the idle bob should be a quarter cycle up";
  animator->speed = 0.0f;
  animator->SetBool("IsSad", true);
  animator->SetTrigger("Happy");
  Frames(30);
  EXPECT_EQ(animator->pose().offset, moving.offset);
  EXPECT_EQ(animator->pose().scale, moving.scale);
  // The trigger set while frozen stays pending, and the first frame at speed 1 takes it.
  EXPECT_TRUE(animator->GetTrigger("Happy")) << "a frozen animator consumes nothing";
  animator->speed = 1.0f;
  Frame();
  EXPECT_FALSE(animator->GetTrigger("Happy"));
}

TEST_F(AnimatorTest, BoolMotionReplacesIdleAndTriggerPlaysOnce) {
  animator->SetBool("IsSad", true);
  Frames(60);
  EXPECT_LT(animator->pose().scale.y, 0.75f) << "drooped and held after its period";
  EXPECT_LT(animator->pose().offset.y, -0.1f);
  animator->SetBool("IsSad", false);
  animator->SetTrigger("Happy");
  Frames(15);
  EXPECT_FALSE(animator->GetTrigger("Happy"));
  // The hop's period is half the bob's, so 15 frames are half a hop, its highest point. The bob
  // alone stays within 0.2 and could not pass 0.4.
  EXPECT_GT(animator->pose().offset.y, 0.4f) << "idle bob plus the top of the hop";
  Frames(60);
  // 60 frames are two hop periods, so a trigger that repeated its motion could still be in the
  // air.
  EXPECT_LE(animator->pose().offset.y, 0.2f + 1e-4f) << "the hop ended; only the bob is left";
}

TEST_F(AnimatorTest, PoseMovesThePicturesOfTheObjectAndChildrenNotTheTransform) {
  SceneObject& hat = world->CreateObject("Hat", pet);
  hat.transform().SetLocalPosition({0, 1});
  SpriteRenderer* body = pet->AddComponent<SpriteRenderer>();
  SpriteRenderer* hatSprite = hat.AddComponent<SpriteRenderer>();
  body->size = {2, 2};
  Frames(15);
  const Pose pose = animator->pose();
  EXPECT_EQ(pet->transform().position(), (Vec2{1, 2}));
  EXPECT_EQ(body->placement().center, (Vec2{1, 2} + pose.offset));
  // The hat stands at (1, 2) + (0, 1) = (1, 3) and takes its parent's offset unchanged, although
  // it has no animator of its own.
  EXPECT_EQ(hatSprite->placement().center, (Vec2{1, 3} + pose.offset));
  EXPECT_EQ(body->placement().size, (Vec2{2, 2}.Scaled(pose.scale)));
}

TEST_F(AnimatorTest, OnlyAShownEnabledAnimatorOnTheObjectOrAParentPosesIt) {
  SceneObject& hat = world->CreateObject("Hat", pet);
  SceneObject& bowl = world->CreateObject("Bowl");
  Frames(15);
  const Pose pose = animator->pose();
  ASSERT_GT(pose.offset.y, 0.05f);
  EXPECT_EQ(Animator::PoseOf(hat).offset, pose.offset);
  EXPECT_EQ(Animator::PoseOf(bowl).offset, Vec2{}) << "another object's animator";

  animator->SetEnabled(false);
  EXPECT_EQ(Animator::PoseOf(hat).offset, Vec2{});
  animator->SetEnabled(true);
  EXPECT_EQ(Animator::PoseOf(hat).offset, pose.offset);
  pet->SetActive(false);
  EXPECT_EQ(Animator::PoseOf(*pet).offset, Vec2{});
  pet->SetActive(true);
  EXPECT_EQ(Animator::PoseOf(*pet).offset, pose.offset);

  // A copy poses itself alone, and stops posing when it goes.
  SceneObject& copy = world->Instantiate(*pet, nullptr, false);
  // The copy shows its source's pose at once, before any frame has run.
  EXPECT_EQ(Animator::PoseOf(copy).offset, pose.offset);
  world->Destroy(copy);
  Frame();
  EXPECT_EQ(Animator::PoseOf(bowl).offset, Vec2{});
  // Removing the copy must leave the original's posing alone.
  EXPECT_NE(Animator::PoseOf(*pet).offset, Vec2{});
}

}  // namespace
}  // namespace engine
