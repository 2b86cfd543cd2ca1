/*
 * Checks how the room is dressed at its start: accessories picked by stored numbers, one
 * background drawn from a list, and the basket that covers the pet at the first meeting. The
 * objects to choose from are made hidden, and the tests read the outcome by asking which of them
 * can be found. Kill and Open, or Reopen, stand for closing the game and starting it again.
 */
#include <set>
#include <string>

#include "pet/ChooseAccessories.h"
#include "pet/ChooseBackground.h"
#include "pet/FirstMeetBasket.h"
#include "pet/PetController.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "platform/view/Animator.h"
#include "platform/view/SpriteRenderer.h"
#include "tests/pet/PetWorld.h"

namespace {

using engine::Prefs;

class Accessories : public pettest::PetWorld {
 protected:
  // Fifteen hidden slots named "1" to "15".
  void Build() {
    scene = [](engine::World& w) {
      auto* accessories = w.CreateObject("ChooseAccessories").AddComponent<ChooseAccessories>();
      for (int slot = 1; slot <= 15; ++slot) {
        engine::SceneObject& o = w.CreateObject(std::to_string(slot));
        o.SetActive(false);
        // Order matters: slots are picked by their place in this list, so "1" must be at index 0
        // and "15" at index 14.
        accessories->petAccessories.push_back(o.handle());
      }
    };
    Open();
  }
  std::string Shown() {
    std::string shown;
    for (int slot = 1; slot <= 15; ++slot) {
      if (world->Find(std::to_string(slot))) shown += std::to_string(slot) + " ";
    }
    return shown;
  }
};

TEST_F(Accessories, EachGroupShowsItsNumberedSlot) {
  struct Case {
    int bowl, ball, bed;  // 0: key absent
    const char* shown;
  };
  // Bowls use slots 1 to 6, balls 7 to 12 and beds 13 to 15, so ball n is slot 6 + n and bed n is
  // slot 12 + n. For {0, 3, 2} that gives 6 + 3 = 9 and 12 + 2 = 14. The row {7, -1, 4} lies
  // outside each group: bowl 7 must not spill over into the first ball's slot.
  const Case cases[] = {
      {0, 0, 0, ""},  {1, 1, 1, "1 7 13 "}, {6, 6, 3, "6 12 15 "},
      {7, -1, 4, ""}, {2, 0, 0, "2 "},      {0, 3, 2, "9 14 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Removes the keys of the case before, so that a 0 in the table really means an absent key.
    Prefs::DeleteAll();
    if (c.bowl) Prefs::SetInt("Bowl", c.bowl);
    if (c.ball) Prefs::SetInt("Ball", c.ball);
    if (c.bed) Prefs::SetInt("Bed", c.bed);
    Build();
    EXPECT_EQ(Shown(), c.shown);
    Kill();
  }
}

TEST_F(Accessories, TooFewSlotsShowWhatThereIs) {
  scene = [](engine::World& w) {
    auto* accessories = w.CreateObject("ChooseAccessories").AddComponent<ChooseAccessories>();
    engine::SceneObject& bowl = w.CreateObject("1");
    bowl.SetActive(false);
    accessories->petAccessories.push_back(bowl.handle());
  };
  Prefs::SetInt("Bowl", 1);
  // Bed 3 would be slot 15, but the list holds one slot: the bed is passed over without an error
  // and the bowl still shows.
  Prefs::SetInt("Bed", 3);
  Open();
  Frame();
  EXPECT_TRUE(world->Find("1"));
  EXPECT_EQ(ErrorLines(), 0);
}

class Background : public pettest::PetWorld {};

// One background at each start, drawn anew: over a few starts each comes up.
TEST_F(Background, OneDrawnAtEachStart) {
  scene = [](engine::World& w) {
    auto* choose = w.CreateObject("ChooseBackground").AddComponent<ChooseBackground>();
    for (const char* name : {"peach", "mint", "lilac"}) {
      engine::SceneObject& o = w.CreateObject(name);
      choose->backgrounds.push_back(engine::HandleTo(o.AddComponent<engine::SpriteRenderer>()));
      o.SetActive(false);
    }
  };
  // Gathers names over all the starts, while `shown` is counted anew in each one: exactly one
  // background at a time, and all three in the end.
  std::set<std::string> seen;
  for (int start = 0; start < 12; ++start) {
    Open();
    Frame();
    int shown = 0;
    for (const char* name : {"peach", "mint", "lilac"}) {
      if (world->Find(name)) {
        ++shown;
        seen.insert(name);
      }
    }
    EXPECT_EQ(shown, 1);
    Kill();
  }
  EXPECT_EQ(seen.size(), 3u);
}

// The room with the pet's animation and the basket over it.
class FirstMeeting : public pettest::PetWorld {
 protected:
  void SetUp() override {
    PetWorld::SetUp();
    scene = [](engine::World& w) {
      pettest::AddPet(w);
      engine::SceneObject& basket = w.CreateTemplate("basket");
      basket.AddComponent<engine::SpriteRenderer>();
      w.CreateObject("FirstMeetBasket").AddComponent<FirstMeetBasket>()->basket = basket.handle();
    };
  }
  engine::Animator& PetAnim() { return *world->Find("Pet")->GetComponent<engine::Animator>(); }
  // The basket is a copy of the template placed under the FirstMeetBasket object, so a child there
  // means it is on screen.
  bool BasketShown() { return world->Find("FirstMeetBasket")->transform().childCount() > 0; }
};

TEST_F(FirstMeeting, TheFirstRoomStartFreezesThePetThreeSecondsUnderTheBasket) {
  Open();
  Frame();
  ASSERT_TRUE(BasketShown());
  EXPECT_EQ(PetAnim().speed, 0.0f);
  // The two runs stand on either side of the three seconds: after 2.9 s the pet is still frozen,
  // and 0.2 s more takes it past the end.
  Run(2.9f);
  EXPECT_TRUE(BasketShown());
  EXPECT_EQ(PetAnim().speed, 0.0f);
  Run(0.2f);
  EXPECT_FALSE(BasketShown());
  EXPECT_EQ(PetAnim().speed, 1.0f);

  Reopen();
  Frame();
  EXPECT_FALSE(BasketShown()) << "only the first start in the room";
  EXPECT_EQ(PetAnim().speed, 1.0f);
}

TEST_F(FirstMeeting, APetAtHalfSpeedGetsItsSpeedBack) {
  Open();
  PetAnim().speed = 0.5f;
  // The pet's start sequence plays the meeting in the first frame; set the speed before it.
  Frame();
  Run(3.1f);
  // Getting 0.5 and not 1 shows that the speed found before the freeze is put back, not a fixed
  // one.
  EXPECT_EQ(PetAnim().speed, 0.5f);
}

}  // namespace
