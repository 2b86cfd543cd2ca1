/*
 * Asks physics which colliders lie at a point or within a circle, and checks that the answers
 * match the scene at the moment of asking. Many tests run no frame between a change and the query,
 * so the query itself has to pick up moves, new sizes and hidden objects. Queries go through the
 * static Physics2D functions, which depend on a PhysicsWorld attached to the world; the last two
 * tests take that away and bring it back.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, PointFindsTheTopmostColliderOnTheMaskedLayers) {
  SceneObject& floor = MakeBox("floor", {0.0f, 0.0f}, {4.0f, 2.0f});
  floor.layer = 0;
  // The coin lies wholly inside the floor's area and is made after it, so both match at (1, 0) and
  // the answer shows which is on top. Being a trigger does not keep it from being found.
  SceneObject& coin = MakeCircle("coin", {1.0f, 0.0f}, 0.5f);
  coin.layer = 3;
  coin.GetComponent<Collider>()->isTrigger = true;

  struct Case {
    Vec2 point;
    uint32_t mask;
    const char* expected;
  };
  const Case cases[] = {
      {{1.0f, 0.0f}, kAllLayers, "coin"},
      {{1.0f, 0.0f}, LayerBit(0), "floor"},
      {{1.0f, 0.0f}, LayerBit(0) | LayerBit(3), "coin"},
      {{-1.0f, 0.0f}, kAllLayers, "floor"},
      {{-1.0f, 0.0f}, LayerBit(3), ""},
      {{1.0f, 0.0f}, 0u, ""},
      {{5.0f, 5.0f}, kAllLayers, ""},
      {{2.0f, 1.0f}, kAllLayers, "floor"},  // a corner counts as inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "point " << c.point.x << "," << c.point.y << " mask " << c.mask);
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint(c.point, c.mask)), c.expected);
  }
}

TEST_F(QueryTest, ShapeFollowsOffsetScaleAndRotation) {
  // Offset (1,0) scaled by 2 is (2,0), turned 90 degrees is (0,2): a 2x2 box centred on (10,2).
  SceneObject& o = MakeBox("turned", {10.0f, 0.0f});
  o.GetComponent<BoxCollider2D>()->offset = {1.0f, 0.0f};
  o.transform().SetLocalScale({2.0f, 2.0f});
  o.transform().SetRotation(90.0f);
  Collider* collider = o.GetComponent<Collider>();

  EXPECT_TRUE(collider->OverlapPoint({10.0f, 2.9f}));
  EXPECT_TRUE(collider->OverlapPoint({9.1f, 1.1f}));
  EXPECT_FALSE(collider->OverlapPoint({10.0f, 3.1f}));
  // The box covers x 9 to 11 and y 1 to 3. Had the offset not been turned, the box would be
  // centred on (12, 0) and this point would lie on its edge.
  EXPECT_FALSE(collider->OverlapPoint({11.0f, 0.0f}));
  EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 2.9f}), collider);
}

TEST_F(QueryTest, CircleOverlapFindsAllOnTheMaskInCreationOrder) {
  SceneObject& a = MakeBox("a", {0.0f, 0.0f});
  // The query circle reaches x -1 to 1. This circle starts at 0.9 and box c ends at -0.8, so both
  // are touched though their centres lie outside; the far box starts at 4.5.
  SceneObject& b = MakeCircle("b", {1.4f, 0.0f}, 0.5f);
  b.layer = 2;
  SceneObject& c = MakeBox("c", {-1.3f, 0.0f});
  MakeBox("far", {5.0f, 0.0f});
  c.layer = 2;
  (void)a;

  std::vector<std::string> names;
  for (Collider* hit : Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f))
    names.push_back(NameOf(hit));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));

  names.clear();
  for (Collider* hit : Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f, LayerBit(2))) {
    names.push_back(NameOf(hit));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f, LayerBit(0))), "a");
  // With several matches the single query gives the one made last, here c, while the list runs in
  // creation order from a.
  EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f)), "c");
  EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 3.0f}, 1.0f), nullptr);
}

TEST_F(QueryTest, HiddenOrDisabledCollidersAreNotHitUntilBack) {
  SceneObject& parent = world->CreateObject("parent");
  SceneObject& child = MakeBox("child", {0.0f, 0.0f});
  child.transform().SetParent(&parent);
  Collider* collider = child.GetComponent<Collider>();
  ASSERT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), collider);

  parent.SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  EXPECT_FALSE(collider->OverlapPoint({0.0f, 0.0f}));
  // Hiding worked at once above; these frames check that stepping the world does not bring the
  // collider back.
  RunSeconds(0.1f);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);

  parent.SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), collider);

  collider->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f), nullptr);
  collider->SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f), collider);
}

TEST_F(QueryTest, MovedStaticColliderAndChangedFieldsApplyAtTheNextQuery) {
  SceneObject& o = MakeBox("door", {0.0f, 0.0f});
  RunSeconds(0.1f);
  o.transform().SetPosition({3.0f, 0.0f});
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({3.0f, 0.0f})), "door");

  // Moving a parent moves the collider too.
  SceneObject& frame = world->CreateObject("frame");
  o.transform().SetParent(&frame);
  frame.transform().SetPosition({0.0f, 5.0f});
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({3.0f, 5.0f})), "door");

  // Width 4 around x 3 covers 1 to 5, so 4.8 is now inside. With the old width of 1 the box ended
  // at 3.5.
  o.GetComponent<BoxCollider2D>()->size = {4.0f, 1.0f};
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({4.8f, 5.0f})), "door");
  // The centre rises to (3, 7) and the box covers y 6.5 to 7.5, so its old centre at y 5 must be
  // empty.
  o.GetComponent<BoxCollider2D>()->offset = {0.0f, 2.0f};
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({3.0f, 7.0f})), "door");
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 5.0f}), nullptr);
}

TEST_F(QueryTest, SizeThatIsNotPositiveIsLoggedAndKeptTiny) {
  SceneObject& flat = MakeBox("flat", {0.0f, 0.0f}, {0.0f, 1.0f});
  MakeCircle("dot", {3.0f, 0.0f}, -1.0f);
  flat.AddComponent<Rigidbody2D>();
  // Scaled to nothing, as an object popping in starts: normal, so not logged.
  MakeBox("popping", {6.0f, 0.0f}).transform().SetLocalScale({0.0f, 0.0f});
  RunSeconds(0.1f);
  EXPECT_TRUE(Log::Contains("physics: collider on \"flat\"", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("physics: collider on \"dot\"", LogLevel::Error));
  // Several frames have run, yet there is one error for each bad collider: the message is not
  // repeated per frame, and the zero scale adds none.
  EXPECT_EQ(Log::ErrorCount(), 2);
  // The flat box has fallen about 9.8 * 0.1 * 0.1 / 2 = 0.05 by now, so the point is level with it
  // but 0.2 to the side, beyond its tiny width.
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, -0.05f}), nullptr);
}

TEST_F(QueryTest, NothingIsFoundWithoutAPhysicsWorld) {
  SceneObject& o = MakeBox("box", {0.0f, 0.0f});
  o.AddComponent<Rigidbody2D>();
  ASSERT_NE(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);

  // The world runs on without physics: bodies are gone with it and nothing is simulated.
  physics.reset();
  EXPECT_EQ(PhysicsWorld::Current(), nullptr);
  RunSeconds(0.2f);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 2.0f).empty());
  EXPECT_FALSE(o.GetComponent<Collider>()->OverlapPoint({0.0f, 0.0f}));
  EXPECT_EQ(o.transform().position(), Vec2(0.0f, 0.0f));
  // Hiding, showing and destroying must still work for colliders whose physics world no longer
  // exists.
  o.SetActive(false);
  o.SetActive(true);
  Destroy(o);
  RunSeconds(0.05f);
}

TEST_F(QueryTest, PhysicsWorldAddedLaterBuildsWhatIsAlreadyShown) {
  // The PhysicsWorld object lives on, merely detached, so the box is created while no physics is
  // listening.
  world->RemoveSubsystem(&*physics);
  SceneObject& o = MakeBox("early", {0.0f, 0.0f});
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  world->AddSubsystem(&*physics);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.0f, 0.0f})), "early");
  (void)o;
}

}  // namespace
}  // namespace engine::testing
