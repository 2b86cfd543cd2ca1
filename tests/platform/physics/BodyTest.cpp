/*
 * Moves physics bodies through whole frames and checks where their objects end up. The tests build
 * objects with the fixture's helpers, set fields or velocities on the Rigidbody2D, run frames,
 * then read the transform, the body's velocity or a point query. Control runs both ways:
 * simulation writes the transform, and a transform set by a test carries the body along at the
 * next step.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, VelocityMovesTheTransform) {
  SceneObject& o = MakeFallingBox("puck", {0.0f, 0.0f});
  Rigidbody2D* body = o.GetComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  // Set before the body is made: kept for it.
  body->SetVelocity({2.0f, 0.0f});
  EXPECT_EQ(body->velocity(), Vec2(2.0f, 0.0f));

  RunSeconds(1.0f);
  EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(o.transform().position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({2.0f, 0.0f})), "puck");

  // Here x must stay at 2 while y goes to -1: a newly set velocity replaces the old one on both
  // axes. Were it added, x would go on to 4.
  body->SetVelocity({0.0f, -1.0f});
  RunSeconds(1.0f);
  EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(o.transform().position().y, -1.0f, 1e-3f);
}

TEST_F(BodyTest, GravityKindAndScale) {
  struct Case {
    bool kinematic;
    float gravityScale;
    bool falls;
  };
  const Case cases[] = {{false, 1.0f, true}, {false, 0.0f, false}, {true, 1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "kinematic " << c.kinematic << " scale " << c.gravityScale);
    SceneObject& o = MakeFallingBox("body", {0.0f, 10.0f});
    Rigidbody2D* body = o.GetComponent<Rigidbody2D>();
    body->isKinematic = c.kinematic;
    body->gravityScale = c.gravityScale;
    // Stepping at 0.02 s can differ from exact free fall by about 9.8 * 0.02 / 2 = 0.1 after one
    // second, which the tolerance of 0.15 allows.
    RunSeconds(1.0f);
    // One second of free fall is 4.9 units.
    EXPECT_NEAR(o.transform().position().y, c.falls ? 10.0f - 4.9f : 10.0f, 0.15f);
    // Destroy takes effect at the end of a frame, so one is run here. Without it the old body
    // would still exist when the next case makes its own.
    Destroy(o);
    RunFixedSteps(1);
  }
}

TEST_F(BodyTest, ImpulseAndForceDependOnMass) {
  SceneObject& light = MakeFallingBox("light", {0.0f, 0.0f});
  SceneObject& heavy = MakeFallingBox("heavy", {0.0f, 5.0f});
  // The heavy box now spans y 4 to 6 and the light one -0.5 to 0.5, so they do not touch. Mass
  // comes from the field, not the size: an impulse of 2 gives heavy 2 / 4 = 0.5.
  heavy.GetComponent<BoxCollider2D>()->size = {2.0f, 2.0f};
  for (SceneObject* o : {&light, &heavy}) o->GetComponent<Rigidbody2D>()->gravityScale = 0.0f;
  Rigidbody2D* lightBody = light.GetComponent<Rigidbody2D>();
  Rigidbody2D* heavyBody = heavy.GetComponent<Rigidbody2D>();
  heavyBody->mass = 4.0f;

  lightBody->AddImpulse({2.0f, 0.0f});
  heavyBody->AddImpulse({2.0f, 0.0f});
  RunFixedSteps(1);
  EXPECT_NEAR(lightBody->velocity().x, 2.0f, 1e-4f);
  EXPECT_NEAR(heavyBody->velocity().x, 0.5f, 1e-4f);

  // A force acts for one step of 0.02 s: a change of F * 0.02 / m.
  heavyBody->AddForce({0.0f, 100.0f});
  RunFixedSteps(1);
  EXPECT_NEAR(heavyBody->velocity().y, 0.5f, 1e-4f);

  lightBody->mass = 0.0f;
  RunFixedSteps(1);
  EXPECT_TRUE(Log::Contains("physics: Rigidbody2D on \"light\"", LogLevel::Error));
}

TEST_F(BodyTest, MovingTheTransformTeleportsTheBody) {
  SceneObject& o = MakeFallingBox("stone", {0.0f, 0.0f});
  RunSeconds(0.5f);
  ASSERT_LT(o.transform().position().y, -0.5f);
  o.transform().SetPosition({7.0f, 3.0f});
  // The stone fell for half a second, so it may still move at about 4.9 units per second, or 0.1
  // in this one step. That is why y gets a tolerance of 0.2 and x does not.
  RunFixedSteps(1);
  EXPECT_NEAR(o.transform().position().x, 7.0f, 1e-4f);
  EXPECT_NEAR(o.transform().position().y, 3.0f, 0.2f);
}

TEST_F(BodyTest, HiddenBodyStaysWhereItWas) {
  SceneObject& o = MakeFallingBox("leaf", {0.0f, 0.0f});
  RunSeconds(0.2f);
  o.SetActive(false);
  const Vec2 where = o.transform().position();
  RunSeconds(0.5f);
  EXPECT_EQ(o.transform().position(), where);
  o.SetActive(true);
  RunSeconds(0.2f);
  EXPECT_LT(o.transform().position().y, where.y);
}

TEST_F(BodyTest, RigidbodyAddedOrDisabledAtRunTimeMovesItsColliders) {
  SceneObject& o = MakeBox("crate", {0.0f, 0.0f});
  // These steps let the crate exist as a plain static collider first, so the body really is added
  // to something physics already knows.
  RunFixedSteps(2);
  Rigidbody2D* body = o.AddComponent<Rigidbody2D>();
  RunSeconds(0.5f);
  const float fallen = o.transform().position().y;
  ASSERT_LT(fallen, -0.5f);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.0f, fallen})), "crate");

  // Without its rigid body the collider is static again, where the object now is.
  body->SetEnabled(false);
  RunSeconds(0.5f);
  EXPECT_EQ(o.transform().position().y, fallen);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.0f, fallen})), "crate");
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST_F(BodyTest, InstantiateCopiesFieldsAndMakesItsOwnBodies) {
  SceneObject& original = world->CreateTemplate("ball");
  original.layer = 4;
  CircleCollider2D* circle = original.AddComponent<CircleCollider2D>();
  circle->radius = 0.75f;
  circle->isTrigger = true;
  Rigidbody2D* body = original.AddComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  body->mass = 3.0f;

  SceneObject& a = Instantiate(original, {0.0f, 0.0f});
  SceneObject& b = Instantiate(original, {10.0f, 0.0f});
  a.GetComponent<Rigidbody2D>()->SetVelocity({1.0f, 0.0f});
  // In this second a moves to x 1 and its circle covers 0.25 to 1.75. That leaves the origin free,
  // so a hit there below could come only from the template.
  RunSeconds(1.0f);

  EXPECT_NEAR(a.transform().position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(b.transform().position().x, 10.0f, 1e-3f);
  EXPECT_EQ(b.GetComponent<CircleCollider2D>()->radius, 0.75f);
  EXPECT_TRUE(b.GetComponent<Collider>()->isTrigger);
  EXPECT_EQ(b.GetComponent<Rigidbody2D>()->mass, 3.0f);
  EXPECT_EQ(Physics2D::OverlapPoint({10.7f, 0.0f}, LayerBit(4)), b.GetComponent<Collider>());
  // The template itself is never simulated or found.
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  EXPECT_EQ(original.transform().position(), Vec2(0.0f, 0.0f));
}

}  // namespace
}  // namespace engine::testing
