/*
 * Exercises a pool that lends out copies of template objects: Spawn shows a copy at a given place,
 * and Despawn hides it and keeps it for the next Spawn of the same template. The tests compare
 * addresses to tell a reused copy from a new one, and count log lines to see what the pool
 * reports. Loading "Runner", whose builder adds nothing, is how a test makes scene objects go
 * away, except those passed to KeepAcrossLoads.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/ObjectPool.h"

namespace engine {
namespace {

// Counts how often its copy is shown, so a test can tell a reused copy from a fresh one.
class Shows : public Behaviour<Shows> {
 public:
  int enables = 0;
  Vec2 positionWhenShown;
  void OnEnable() override {
    ++enables;
    // Taken during OnEnable, so a test sees whether the copy was placed before it was shown.
    // Reading the position later would not reveal that order.
    positionWhenShown = transform().position();
  }
};

int PoolLogLines() {
  int n = 0;
  // Each comparison adds 0 or 1, so a line counts once however often the text occurs in it.
  for (const LogLine& line : Log::Lines()) n += line.text.find("ObjectPool:") != std::string::npos;
  return n;
}

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is shared by all tests, so it starts empty here for the counts to cover one test
    // alone.
    Log::Clear();
    Log::SetEcho(false);
    Random::Seed(7);
    world.StartGame();
  }
  void TearDown() override { Log::SetEcho(true); }

  // "Room" keeps its poop template across loads, as the room does; "Runner" makes its own.
  World world{SceneList{
      {"Room", [](World& w) { w.CreateTemplate("poop").AddComponent<Shows>(); }},
      {"Runner", [](World&) {}},
  }};
  ObjectPool pool;

  // Returns the first template named "poop", passing over ordinary objects of that name. The
  // fallback makes a bare template without Shows, so tests that read Shows need the one built by
  // "Room".
  SceneObject& Template() {
    for (const auto& o : world.objects()) {
      if (o->isTemplate() && o->name == "poop") return *o;
    }
    return world.CreateTemplate("poop");
  }
};

TEST_F(ObjectPoolTest, DespawnedCopyIsShownAgainWhereAsked) {
  SceneObject& tmpl = Template();
  SceneObject& first = pool.Spawn(tmpl, {1.0f, 2.0f}, 30.0f);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(first.isTemplate());
  EXPECT_EQ(first.name, "poop");
  EXPECT_EQ(first.transform().position(), Vec2(1.0f, 2.0f));
  EXPECT_FLOAT_EQ(first.transform().rotation(), 30.0f);

  pool.Despawn(first);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_EQ(pool.pooledCount(tmpl), 1);
  // Handing back twice must not let two spawns share one object.
  pool.Despawn(first);
  EXPECT_EQ(pool.pooledCount(tmpl), 1);

  SceneObject& again = pool.Spawn(tmpl, {5.0f, -3.0f}, 90.0f);
  EXPECT_EQ(&again, &first);
  EXPECT_TRUE(again.activeSelf());
  EXPECT_EQ(again.transform().position(), Vec2(5.0f, -3.0f));
  EXPECT_FLOAT_EQ(again.transform().rotation(), 90.0f);
  // One for each Spawn: the reused copy was hidden and shown again, not merely moved.
  EXPECT_EQ(again.GetComponent<Shows>()->enables, 2);
  EXPECT_EQ(again.GetComponent<Shows>()->positionWhenShown, Vec2(5.0f, -3.0f));
  EXPECT_EQ(pool.pooledCount(tmpl), 0);

  // The only copy is in use and none is waiting, so this Spawn has to make a new object.
  SceneObject& second = pool.Spawn(tmpl, {0.0f, 0.0f});
  EXPECT_NE(&second, &first);
  EXPECT_EQ(PoolLogLines(), 0);
}

TEST_F(ObjectPoolTest, CopiesAreKeptPerTemplateAndOnlyWhenStillHidden) {
  SceneObject& poop = Template();
  SceneObject& coin = world.CreateTemplate("poop");  // same name, another template
  SceneObject& p = pool.Spawn(poop, {});
  SceneObject& c = pool.Spawn(coin, {});
  pool.Despawn(p);
  pool.Despawn(c);
  // One copy waits for each template. Taking the coin's must leave the other waiting, so the count
  // below stays at 1.
  EXPECT_EQ(&pool.Spawn(coin, {}), &c);
  EXPECT_EQ(pool.pooledCount(poop), 1);

  // The game showed the handed-back copy again itself: it is in use, not free to hand out.
  p.SetActive(true);
  EXPECT_NE(&pool.Spawn(poop, {}), &p);
  EXPECT_TRUE(p.activeSelf());
}

TEST_F(ObjectPoolTest, ObjectNotMadeByThePoolIsHiddenLoggedOnceAndNeverReused) {
  SceneObject& tmpl = Template();
  SceneObject& placed = world.CreateObject("poop");
  pool.Despawn(placed);
  pool.Despawn(placed);
  EXPECT_FALSE(placed.activeSelf());
  // Two hand-backs leave a single line, and it is not logged as an error.
  EXPECT_EQ(PoolLogLines(), 1);
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_EQ(pool.pooledCount(tmpl), 0);
  EXPECT_NE(&pool.Spawn(tmpl, {}), &placed);
}

TEST_F(ObjectPoolTest, CopiesThatWentWithTheirSceneAreForgotten) {
  SceneObject& tmpl = Template();
  KeepAcrossLoads(tmpl);
  // Handles can be asked whether their object still exists. A plain reference to a destroyed copy
  // could not be used after the load.
  Handle<SceneObject> waiting = pool.Spawn(tmpl, {}).handle();
  Handle<SceneObject> inUse = pool.Spawn(tmpl, {}).handle();
  pool.Despawn(*waiting);
  ASSERT_EQ(pool.pooledCount(tmpl), 1);

  world.LoadScene("Runner");
  world.Frame(1.0f / 60.0f);
  ASSERT_FALSE(waiting);
  ASSERT_FALSE(inUse);
  EXPECT_EQ(pool.pooledCount(tmpl), 0);

  Handle<SceneObject> fresh = pool.Spawn(tmpl, {2.0f, 0.0f}).handle();
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->activeSelf());
  // A count of 1 shows a newly made copy, not one left over from before the load.
  EXPECT_EQ(fresh->GetComponent<Shows>()->enables, 1);
  pool.Despawn(*fresh);
  EXPECT_EQ(pool.pooledCount(tmpl), 1);
}

TEST_F(ObjectPoolTest, TemplateThatWentWithItsSceneTakesItsCopiesAlong) {
  Handle<SceneObject> tmpl = Template().handle();
  SceneObject& copy = pool.Spawn(*tmpl, {});
  // The reverse of the test above: here the copy outlives the load and its template does not, so
  // the reference to the copy stays usable.
  KeepAcrossLoads(copy);
  pool.Despawn(copy);

  world.LoadScene("Runner");
  world.Frame(1.0f / 60.0f);
  ASSERT_FALSE(tmpl);
  ASSERT_FALSE(copy.activeSelf());

  // The kept copy's template is gone: handing it back again only hides it.
  pool.Despawn(copy);
  SceneObject& other = world.CreateTemplate("poop");
  EXPECT_NE(&pool.Spawn(other, {}), &copy);
  // The pool did make this copy, so it is not reported as a foreign object even though its
  // template no longer exists.
  EXPECT_EQ(PoolLogLines(), 0);
}

}  // namespace
}  // namespace engine
