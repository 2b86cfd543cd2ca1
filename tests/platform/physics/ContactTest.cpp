/*
 * Checks which objects are told of a collision or trigger, in what order, and what happens when a
 * handler changes the scene. Listening components write one line per contact into a journal shared
 * by the whole test, so the order across objects can be compared as a list. Tests build the scene,
 * attach listeners, run frames and then compare the journal. Listeners have to be attached before
 * the frames in which the contact happens.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

// Writes down every contact moment of its object, and can act on the other object in it.
class ContactLog : public Behaviour<ContactLog> {
 public:
  // What the handler does after writing its line. Throw stands for a handler that fails in the
  // middle of a contact.
  enum class Act { Nothing, DestroyOther, HideOther, HideSelf, Throw };
  std::string label;
  Act act = Act::Nothing;
  // Not owned. It points at the fixture's list, which outlives the component because TearDown
  // drops the world before the fixture is destroyed.
  std::vector<std::string>* journal = nullptr;

  void OnCollisionEnter(Collider& other) override { Note("collision", other); }
  void OnTriggerEnter(Collider& other) override { Note("trigger", other); }

 private:
  // The line is written before the act, so even a throwing handler leaves its trace. With the
  // floor as listener and the crate as other, it reads "floor collision crate".
  void Note(const char* kind, Collider& other) {
    journal->push_back(label + " " + kind + " " + other.gameObject().name);
    switch (act) {
      case Act::Nothing: break;
      case Act::DestroyOther: Destroy(other.gameObject()); break;
      case Act::HideOther: other.gameObject().SetActive(false); break;
      case Act::HideSelf: gameObject().SetActive(false); break;
      case Act::Throw: throw std::runtime_error("contact went wrong");
    }
  }
};

class ContactTest : public PhysicsTest {
 protected:
  // Takes the label from the object's name as it is now, so a later rename would not show in the
  // journal. Calling it twice on one object adds a second listener; change the returned label to
  // tell them apart.
  ContactLog& Listen(SceneObject& o, ContactLog::Act act = ContactLog::Act::Nothing) {
    ContactLog* log = o.AddComponent<ContactLog>();
    log->label = o.name;
    log->act = act;
    log->journal = &journal;
    return *log;
  }
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(ContactTest, FallingBoxLandsOnFloorAndBothHearItOnce) {
  SceneObject& floor = MakeBox("floor", {0.0f, 0.0f}, {6.0f, 1.0f});
  SceneObject& crate = MakeFallingBox("crate", {0.0f, 2.0f});
  Listen(floor);
  Listen(crate);
  // Contact moments reach every component of the object, a disabled one too.
  ContactLog& second = Listen(crate);
  second.label = "crate2";
  second.SetEnabled(false);

  RunSeconds(2.0f);
  EXPECT_EQ(journal,
            (Journal{"floor collision crate", "crate collision floor", "crate2 collision floor"}));
  // Resting on the floor's top (0.5) with its half height (0.5) below its centre.
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f);
  EXPECT_NEAR(crate.transform().position().x, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(crate.transform().rotation(), 0.0f);
}

TEST_F(ContactTest, BodyEnteringTriggerTellsBothSidesAndPassesThrough) {
  SceneObject& zone = MakeBox("zone", {0.0f, 0.0f}, {3.0f, 1.0f});
  zone.GetComponent<Collider>()->isTrigger = true;
  SceneObject& ball = world->CreateObject("ball");
  ball.transform().SetPosition({0.0f, 2.0f});
  ball.AddComponent<CircleCollider2D>()->radius = 0.25f;
  ball.AddComponent<Rigidbody2D>();
  Listen(zone);
  Listen(ball);

  // Free fall covers about 11 units in 1.5 s, so a ball that is not stopped ends far below -2. One
  // that landed on the zone would stay above 0.
  RunSeconds(1.5f);
  EXPECT_EQ(journal, (Journal{"zone trigger ball", "ball trigger zone"}));
  EXPECT_LT(ball.transform().position().y, -2.0f);
}

TEST_F(ContactTest, StaticTriggerMovedOntoARestingBodyIsNoticed) {
  MakeBox("floor", {0.0f, 0.0f}, {6.0f, 1.0f});
  SceneObject& crate = MakeFallingBox("crate", {0.0f, 2.0f});
  SceneObject& coin = MakeCircle("coin", {5.0f, 5.0f}, 0.3f);
  coin.GetComponent<Collider>()->isTrigger = true;
  Listen(coin);
  RunSeconds(3.0f);

  // The coin has no rigid body and the crate has come to rest by now, so the contact arises from
  // the transform change alone, not from simulated motion.
  coin.transform().SetPosition(crate.transform().position());
  RunFixedSteps(2);
  EXPECT_EQ(journal, (Journal{"coin trigger crate"}));
}

TEST_F(ContactTest, HiddenColliderTakesNoPartInContacts) {
  SceneObject& floor = MakeBox("floor", {0.0f, 0.0f}, {6.0f, 1.0f});
  SceneObject& crate = MakeFallingBox("crate", {0.0f, 2.0f});
  Listen(floor);
  Listen(crate);
  floor.SetActive(false);

  RunSeconds(1.5f);
  EXPECT_TRUE(journal.empty());
  EXPECT_LT(crate.transform().position().y, -2.0f);
}

TEST_F(ContactTest, CallbacksThatChangeTheSceneAreSafe) {
  struct Case {
    ContactLog::Act floorAct;
    Journal expected;
    bool crateExistsAfter;
  };
  const Case cases[] = {
      // Destroy waits for the end of the frame: the crate still hears this contact.
      {ContactLog::Act::DestroyOther, {"floor collision crate", "crate collision floor"}, false},
      // A hidden crate takes no further part, so it is not told.
      {ContactLog::Act::HideOther, {"floor collision crate"}, true},
      {ContactLog::Act::HideSelf, {"floor collision crate"}, true},
      // A throwing handler is logged and the other side still hears the contact.
      {ContactLog::Act::Throw, {"floor collision crate", "crate collision floor"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.floorAct));
    // Each case gets a new world, because the previous one may have destroyed or hidden its
    // objects. SetUp also clears the log, so the check for the thrown message sees this case
    // alone.
    TearDown();
    SetUp();
    journal.clear();
    SceneObject& floor = MakeBox("floor", {0.0f, 0.0f}, {6.0f, 1.0f});
    SceneObject& crate = MakeFallingBox("crate", {0.0f, 2.0f});
    Listen(floor, c.floorAct);
    Listen(crate);
    // The reference dangles once the crate is destroyed. The handle can still be asked afterwards
    // and turns false when its object is gone.
    const Handle<SceneObject> crateHandle = crate.handle();

    RunSeconds(2.0f);
    EXPECT_EQ(journal, c.expected);
    EXPECT_EQ(static_cast<bool>(crateHandle), c.crateExistsAfter);
    EXPECT_EQ(Log::Contains("contact went wrong", LogLevel::Error),
              c.floorAct == ContactLog::Act::Throw);
  }
}

TEST_F(ContactTest, ChildColliderIsPartOfTheParentsBody) {
  MakeBox("floor", {0.0f, 0.0f}, {10.0f, 1.0f});
  SceneObject& cart = world->CreateObject("cart");
  cart.transform().SetPosition({0.0f, 3.0f});
  cart.AddComponent<Rigidbody2D>();
  SceneObject& wheel = world->CreateObject("wheel", &cart);
  wheel.transform().SetLocalPosition({1.0f, -1.0f});
  wheel.AddComponent<CircleCollider2D>()->radius = 0.5f;
  Listen(wheel);

  // The wheel starts at (0 + 1, 3 - 1) = (1, 2) and falls one unit. The cart has no collider of
  // its own, so it is held up through the wheel, and the journal names the wheel as the object
  // that owns the collider.
  RunSeconds(2.0f);
  // The wheel's bottom rests on the floor's top: wheel centre at 1, cart 1 above it.
  EXPECT_NEAR(wheel.transform().position().y, 1.0f, 0.05f);
  EXPECT_NEAR(cart.transform().position().y, 2.0f, 0.05f);
  EXPECT_EQ(journal, (Journal{"wheel collision floor"}));
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint(wheel.transform().position())), "wheel");
}

}  // namespace
}  // namespace engine::testing
