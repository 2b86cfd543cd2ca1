/*
 * Checks the displays of the pet's state: need bars, text lines, coins, the health face and the
 * friendship hearts. Some tests build the displays without a pet and push values into them by
 * hand, which isolates the conversion to fills and text. Others add the pet, change its fields and
 * run a frame to check that it pushes the change itself. Values that must be loaded at the start
 * are stored before the scene is built.
 */
#include "pet/FriendlyHeartsController.h"
#include "pet/HealthIconController.h"
#include "pet/MoneyUIController.h"
#include "pet/PetController.h"
#include "pet/PetUIController.h"
#include "platform/store/Prefs.h"
#include "tests/pet/PetWorld.h"

namespace {

using engine::Handle;
using engine::Image;
using engine::Text;
using pettest::AddPet;

Handle<Image> AddImage(engine::World& w, const char* name) {
  return engine::HandleTo(w.CreateObject(name).AddComponent<Image>());
}
Handle<Text> AddText(engine::World& w, const char* name) {
  return engine::HandleTo(w.CreateObject(name).AddComponent<Text>());
}

// The room's displays, wired as the scene does; `withPet` adds the pet that pushes to them.
class StatusDisplay : public pettest::PetWorld {
 protected:
  void Build(bool withPet) {
    scene = [withPet](engine::World& w) {
      if (withPet) AddPet(w);
      auto* panel = w.CreateObject("PetUIController").AddComponent<PetUIController>();
      panel->foodBar = AddImage(w, "foodBar");
      panel->happinessBar = AddImage(w, "happinessBar");
      panel->bathroomBar = AddImage(w, "bathroomBar");
      panel->energyBar = AddImage(w, "energyBar");
      panel->weigthText = AddText(w, "weigthText");
      panel->ageText = AddText(w, "ageText");
      panel->healthText = AddText(w, "healthText");
      panel->nameText = AddText(w, "nameText");
      auto* coins = w.CreateObject("MoneyUIController").AddComponent<MoneyUIController>();
      coins->moneyText = AddText(w, "moneyText");
    };
    Open();
  }
  PetUIController& Panel() { return *PetUIController::instance; }
  float FillOf(const char* name) { return world->Find(name)->GetComponent<Image>()->fillAmount(); }
  const std::string& TextOf(const char* name) {
    return world->Find(name)->GetComponent<Text>()->text;
  }
};

TEST_F(StatusDisplay, BarsAreTheNeedsOverAHundredClampedToTheBar) {
  Build(false);
  struct Case {
    float need;
    float fill;
  };
  for (const Case c : {Case{-2.0f, 0.0f}, Case{0.0f, 0.0f}, Case{45.0f, 0.45f}, Case{100.0f, 1.0f},
                       Case{130.0f, 1.0f}}) {
    SCOPED_TRACE(c.need);
    // The bathroom need is an int, unlike the other three, hence the cast; the values in the table
    // are whole numbers, so it loses nothing.
    Panel().UpdateImages(c.need, c.need, static_cast<int>(c.need), c.need);
    for (const char* bar : {"foodBar", "happinessBar", "bathroomBar", "energyBar"}) {
      EXPECT_FLOAT_EQ(FillOf(bar), c.fill) << bar;
    }
  }
}

TEST_F(StatusDisplay, WithoutAFoodBarNoBarMoves) {
  Build(false);
  // The food bar stands for the whole set: without it the update leaves the other bars at 1, the
  // fill they had from the start, instead of moving them to 0.1.
  Panel().foodBar.reset();
  Panel().UpdateImages(10.0f, 10.0f, 10, 10.0f);
  EXPECT_FLOAT_EQ(FillOf("happinessBar"), 1.0f);
  EXPECT_FLOAT_EQ(FillOf("energyBar"), 1.0f);
}

TEST_F(StatusDisplay, TextLinesShowWeightGrownByAgeUpToAFortnight) {
  Build(false);
  struct Case {
    float weigth;
    int age;
    const char* shown;
  };
  // The weight shown is the stored weight plus one kilo per day of age, with at most 15 days
  // counted. So 2 + 1 gives 3.00, and 49.5 at 20 days gives 49.5 + 15 = 64.50. The last case
  // checks rounding to two decimals: 2.996 becomes 3.00.
  for (const Case c : {Case{2.0f, 1, "Weight: 3.00Kg"}, Case{49.5f, 20, "Weight: 64.50Kg"},
                       Case{4.0f, 15, "Weight: 19.00Kg"}, Case{2.996f, 0, "Weight: 3.00Kg"}}) {
    SCOPED_TRACE(c.shown);
    Panel().UpdateWeigth(c.weigth, c.age, "Ruim", "Rex");
    EXPECT_EQ(TextOf("weigthText"), c.shown);
  }
  // These lines hold the last case of the loop, age 0. The health line carries only its heading,
  // although "Ruim" was passed.
  EXPECT_EQ(TextOf("ageText"), "Age: 0d(s)");
  EXPECT_EQ(TextOf("healthText"), "Health: ");
  EXPECT_EQ(TextOf("nameText"), "Name: Rex");
}

// The weight and age lines are written only when what they show changes: a label linked after
// a push still gets its line at the next one.
TEST_F(StatusDisplay, ALabelLinkedLateShowsTheWeightAtTheNextPush) {
  Build(false);
  const auto label = Panel().weigthText;
  // The first push finds no label. The second brings the same weight and age, so the line would
  // stay empty if the panel had counted the first push as shown.
  Panel().weigthText.reset();
  Panel().UpdateWeigth(2.0f, 1, "Boa", "Rex");
  Panel().weigthText = label;
  Panel().UpdateWeigth(2.0f, 1, "Boa", "Rex");
  EXPECT_EQ(TextOf("weigthText"), "Weight: 3.00Kg");
  // Only the age differs, yet the weight line must change as well, since it includes the age: 2 +
  // 2 = 4.
  Panel().UpdateWeigth(2.0f, 2, "Boa", "Rex");
  EXPECT_EQ(TextOf("weigthText"), "Weight: 4.00Kg");
  EXPECT_EQ(TextOf("ageText"), "Age: 2d(s)");
}

// A store can hold a name longer than the name field takes (an old save, an edited file): the
// panel shows as many letters as the field would have taken, and the pet keeps its name.
TEST_F(StatusDisplay, ANameIsShownCutToTheNameFieldsLimit) {
  Build(false);
  struct Case {
    std::string name;
    std::string shown;
  };
  // The limit is 12 characters, not bytes. "Bartholomew!" has exactly 12 and stays whole.
  // "Conceição Aç" also has 12 but takes 15 bytes in UTF-8, because ç, ã and ç need two each; a
  // cut at 12 bytes would lose the last two letters.
  const Case cases[] = {
      {"Rex", "Name: Rex"},
      {"Bartholomew!", "Name: Bartholomew!"},
      {std::string(200000, 'x'), "Name: " + std::string(12, 'x')},
      {"Conceição Açaí 🐶", "Name: Conceição Aç"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Panel().UpdateWeigth(2.0f, 1, "Boa", c.name);
    EXPECT_EQ(TextOf("nameText"), c.shown);
  }
}

TEST_F(StatusDisplay, AStoredNameTooLongIsShownCutAndKeptWhole) {
  const std::string stored(100000, 'y');
  engine::Prefs::SetString("_name", stored);
  Build(true);
  Frame();
  EXPECT_EQ(TextOf("nameText"), "Name: " + std::string(12, 'y'));
  // The cut is for display only: the pet must still hold all 100000 letters.
  EXPECT_EQ(PetController::instance->_name, stored);
}

TEST_F(StatusDisplay, CoinsShowAfterASpace) {
  Build(false);
  MoneyUIController::instance->UpdateMoney(250);
  EXPECT_EQ(TextOf("moneyText"), " 250");
  MoneyUIController::instance->UpdateMoney(-3);
  EXPECT_EQ(TextOf("moneyText"), " -3");
}

TEST_F(StatusDisplay, ThePetShowsItsStateInTheFrameItChanges) {
  Build(true);
  Frame();
  EXPECT_EQ(TextOf("nameText"), "Name: Buba");
  EXPECT_EQ(TextOf("moneyText"), " 250");
  EXPECT_FLOAT_EQ(FillOf("foodBar"), 0.6f);
  // Eating 25 raises the hunger value from 60 to 85, so the bar goes from 0.6 to 0.85. Both
  // changes are made between frames and must show after a single one.
  PetController::instance->Eat(25);
  PetController::instance->money = 40;
  Frame();
  EXPECT_FLOAT_EQ(FillOf("foodBar"), 0.85f);
  EXPECT_EQ(TextOf("moneyText"), " 40");
}

// The face follows the pet's health word; an unknown word keeps the last face.
TEST_F(StatusDisplay, HealthFaceFollowsTheHealthWord) {
  scene = [](engine::World& w) {
    AddPet(w);
    engine::SceneObject& icon = w.CreateObject("healthIcon");
    icon.AddComponent<Image>();
    auto* face = icon.AddComponent<HealthIconController>();
    // The sprites have no picture here; their names are enough to tell the faces apart.
    face->happyFace.name = "happy";
    face->normalFace.name = "normal";
    face->sadFace.name = "sad";
  };
  Open();
  const Image& img = *world->Find("healthIcon")->GetComponent<Image>();
  Frame();
  // Stops the test if no face was set, because the next line reads through the sprite.
  ASSERT_TRUE(img.sprite);
  EXPECT_EQ(img.sprite->name, "happy");
  PetController::instance->_health = "Ruim";
  Frame();
  EXPECT_EQ(img.sprite->name, "sad");
  PetController::instance->_health = "Normal";
  Frame();
  EXPECT_EQ(img.sprite->name, "sad");
}

class Hearts : public pettest::PetWorld {
 protected:
  // Three heart slots, and the pet of the room when `withPet`.
  void Build(bool withPet, int startingHalves = 0) {
    // Captured by value because `scene` outlives this call: Reopen builds the scene again after
    // Build has returned.
    scene = [withPet, startingHalves](engine::World& w) {
      if (withPet) AddPet(w);
      auto* hearts =
          w.CreateObject("FriendlyHeartsController").AddComponent<FriendlyHeartsController>();
      hearts->heart.name = "full";
      hearts->halfHeart.name = "half";
      hearts->emptyHeart.name = "empty";
      // Half hearts counted before the start; what the start adds goes on top of them.
      hearts->heartsNumber = startingHalves;
      for (const char* slot : {"heart1", "heart2", "heart3"})
        hearts->hearts.push_back(AddImage(w, slot));
    };
    Open();
    Frame();
  }
  std::string Slots() {
    std::string shown;
    for (const auto& slot : FriendlyHeartsController::instance->hearts) {
      // A slot that was never drawn reads "none", which sets it apart from one drawn with the
      // empty heart.
      shown += (slot->sprite ? slot->sprite->name : "none") + " ";
    }
    return shown;
  }
};

TEST_F(Hearts, HalfHeartsFillTheSlotsInOrder) {
  Build(false);
  FriendlyHeartsController& hearts = *FriendlyHeartsController::instance;
  // The index is the number of half hearts. Each slot takes two before the next one begins: 3
  // gives one full, one half and one empty.
  const char* expected[] = {"empty empty empty ", "half empty empty ", "full empty empty ",
                            "full half empty ",   "full full empty ",  "full full half ",
                            "full full full "};
  for (int n = 0; n <= 6; ++n) {
    SCOPED_TRACE(n);
    hearts.heartsNumber = n;
    hearts.RefreshHearts();
    EXPECT_EQ(Slots(), expected[n]);
  }
  // Outside 0 to 6 nothing is redrawn, so the slots keep the three full hearts drawn for 6 at the
  // end of the loop above.
  for (int outside : {7, -1}) {
    hearts.heartsNumber = outside;
    hearts.RefreshHearts();
    EXPECT_EQ(Slots(), "full full full ") << outside;
  }
}

TEST_F(Hearts, EachBoughtAccessoryIsHalfAHeart) {
  engine::Prefs::SetInt("Bowl", 3);
  engine::Prefs::SetInt("Bed", 7);  // any number: a bed was bought
  // One half from before, one for the bowl and one for the bed make 3. Only the presence of a key
  // counts, not its number.
  Build(false, 1);
  EXPECT_EQ(FriendlyHeartsController::instance->heartsNumber, 3);
  EXPECT_EQ(Slots(), "full half empty ");
}

TEST_F(Hearts, AYoungPetWithoutAccessoriesHasNoHearts) {
  Build(true);
  EXPECT_EQ(Slots(), "empty empty empty ");
}

// Three accessories and ten days in the room: two and a half hearts, and no more on the next
// start.
TEST_F(Hearts, ThreeAccessoriesAndTenDaysMakeFiveHalves) {
  for (const char* key : {"Bowl", "Ball", "Bed"}) engine::Prefs::SetInt(key, 1);
  // The month comes first, so 13 is the day. Three accessories give three halves and the ten days
  // add two, which makes five.
  engine::Prefs::SetString("birth", "12/13/2026 0:0:0");
  Build(true);
  EXPECT_EQ(Slots(), "full full half ");
  Reopen();
  Frame();
  // Counting again on top of the first start's result would give more than 5, so the second start
  // must come to the same total.
  EXPECT_EQ(FriendlyHeartsController::instance->heartsNumber, 5);
}

}  // namespace
