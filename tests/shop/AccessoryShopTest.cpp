/*
 * Plays the accessory shop from the player's side: a tap on a world collider opens the menu, the
 * buy button's click event pays, and the result is read from the pet, the menu objects and Prefs.
 * One table drives both the scene that the fixture builds and the values that the full run-through
 * expects. Each test first sets the pet's coins, because whether a purchase goes through depends
 * on them at the moment of confirming. Sounds keep playing across steps, so a test that checks for
 * silence stops them first.
 */
#include <string>

#include "pet/PetController.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/store/Prefs.h"
#include "platform/view/Button.h"
#include "platform/view/Image.h"
#include "platform/view/Text.h"
#include "shop/OpenBuyMenu.h"
#include "tests/shop/ShopWorld.h"

namespace shoptest {
namespace {

// Ties a collider's tag to the menu field holding its sprite and to the Prefs entry written on
// purchase. Designs of one kind share a key and differ by number, so the last one bought is the
// one stored.
struct Accessory {
  const char* tag;
  engine::Sprite OpenBuyMenu::*picture;
  const char* pictureName;
  const char* key;
  int number;
  int price;
};

// The order fixes where each accessory stands, since Place() works from the index. Tags must match
// exactly, capitals included: "Ball Cat yellow" has a small y, and the last test relies on that.
const Accessory kTable[] = {
    {"Bowl Red", &OpenBuyMenu::bowlRed, "bowlRed", "Bowl", 1, 500},
    {"Bowl Blue", &OpenBuyMenu::bowlBlue, "bowlBlue", "Bowl", 2, 500},
    {"Bowl Green", &OpenBuyMenu::bowlGreen, "bowlGreen", "Bowl", 3, 500},
    {"Bowl Cat Blue", &OpenBuyMenu::bowlCatBlue, "bowlCatBlue", "Bowl", 4, 500},
    {"Bowl Cat Red", &OpenBuyMenu::bowlCatRed, "bowlCatRed", "Bowl", 5, 500},
    {"Bowl Cat Green", &OpenBuyMenu::bowlCatGreen, "bowlCatGreen", "Bowl", 6, 500},
    {"Cricket Ball", &OpenBuyMenu::cricketBall, "cricketBall", "Ball", 1, 250},
    {"Basket Ball", &OpenBuyMenu::basketBall, "basketBall", "Ball", 2, 250},
    {"Football", &OpenBuyMenu::football, "football", "Ball", 3, 250},
    {"Ball Cat Blue", &OpenBuyMenu::ballCatBlue, "ballCatBlue", "Ball", 4, 250},
    {"Ball Cat Red", &OpenBuyMenu::ballCatRed, "ballCatRed", "Ball", 5, 250},
    {"Ball Cat yellow", &OpenBuyMenu::ballCatYellow, "ballCatYellow", "Ball", 6, 250},
    {"Bed", &OpenBuyMenu::bed, "bed", "Bed", 1, 1000},
    {"Bed Purple", &OpenBuyMenu::bedPurple, "bedPurple", "Bed", 2, 1000},
    {"Bed Red", &OpenBuyMenu::bedRed, "bedRed", "Bed", 3, 1000},
};

// The fifteen accessories in a grid of 3 across, one world unit apart, tagged as in kTable;
// the menu hidden, as the shop starts.
class AccessoryShopTest : public ShopWorld {
 protected:
  void SetUp() override {
    // The base must run first, as it creates the world, the canvas and the pet used below.
    ShopWorld::SetUp();
    engine::SceneObject& buyMenu = world->CreateObject("buyMenu", canvas);
    shop = world->CreateObject("OpenBuyMenu").AddComponent<OpenBuyMenu>();
    shop->buyMenu = engine::HandleTo(buyMenu.AddComponent<engine::Image>());
    shop->itemMenuImage = engine::HandleTo(
        world->CreateObject("itemMenuImage", &buyMenu).AddComponent<engine::Image>());
    shop->priceText =
        engine::HandleTo(world->CreateObject("priceText", &buyMenu).AddComponent<engine::Text>());
    shop->buyButton =
        engine::HandleTo(world->CreateObject("buyButton", &buyMenu).AddComponent<engine::Button>());
    buyMenu.SetActive(false);
    for (const Accessory& a : kTable) {
      engine::Sprite picture;
      // The name alone is set, which is enough for MenuPicture() to tell the sprites apart.
      picture.name = a.pictureName;
      // Writes through the member pointer, so each row fills its own field of the menu.
      shop->*a.picture = picture;
      engine::SceneObject& o = world->CreateObject(a.tag);
      o.tag = a.tag;
      o.transform().SetPosition(Place(a));
      // With centres one unit apart, boxes of 0.8 leave a gap of 0.2, so a tap on a centre meets
      // one accessory.
      o.AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
    }
    Frame();
  }

  // Finds the index by pointer distance, so the argument must be an element of kTable itself, not
  // a copy. Football has index 8: column 8 % 3 = 2 gives x = 1, row 8 / 3 = 2 gives y = 1.
  static engine::Vec2 Place(const Accessory& a) {
    const int i = static_cast<int>(&a - kTable);
    return {static_cast<float>(i % 3) - 1.0f, 3.0f - static_cast<float>(i / 3)};
  }
  // A tag missing from the table taps nothing and fails nothing, so a misspelt tag shows up only
  // in later expectations.
  void TapAccessory(const char* tag) {
    for (const Accessory& a : kTable) {
      if (std::string(a.tag) == tag) TapWorld(Place(a));
    }
  }
  bool MenuShown() const { return shop->buyMenu->gameObject().activeSelf(); }
  std::string MenuPicture() const { return shop->itemMenuImage->sprite->name; }
  // Fires the click event directly, with no pointer involved, so it does not show that the button
  // can be reached on screen.
  void Confirm() { shop->buyButton->onClick.Invoke(); }
  // The close control: hides the menu and calls DisableMenu.
  void Close() {
    shop->buyMenu->gameObject().SetActive(false);
    shop->DisableMenu();
  }

  OpenBuyMenu* shop = nullptr;
};

// The rounds share one world, so each purchase must leave the menu closed or the next tap would be
// ignored.
TEST_F(AccessoryShopTest, EveryAccessoryOpensItsMenuAndBuysItsNumber) {
  for (const Accessory& a : kTable) {
    SCOPED_TRACE(a.tag);
    StopSounds();
    // The 7 spare coins show that exactly the price is taken: a red bowl leaves 507 - 500 = 7.
    pet->money = a.price + 7;
    TapAccessory(a.tag);
    EXPECT_TRUE(shop->menuActive);
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(Played(4));
    EXPECT_EQ(MenuPicture(), a.pictureName);
    EXPECT_EQ(shop->priceText->text, std::to_string(a.price) + "$");

    Confirm();
    EXPECT_TRUE(Played(1));
    EXPECT_TRUE(Played(3));
    EXPECT_EQ(pet->money, 7);
    EXPECT_EQ(engine::Prefs::GetInt(a.key), a.number);
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(shop->menuActive);
  }
  // The coins are stored with the accessory, so a crash cannot give it for free.
  EXPECT_EQ(engine::Prefs::GetInt("_money"), 7);
}

TEST_F(AccessoryShopTest, FootballWithThreeHundredCoins) {
  pet->money = 300;
  TapAccessory("Football");
  EXPECT_EQ(MenuPicture(), "football");
  EXPECT_EQ(shop->priceText->text, "250$");
  Confirm();
  EXPECT_EQ(pet->money, 50);
  EXPECT_EQ(engine::Prefs::GetInt("Ball"), 3);
}

TEST_F(AccessoryShopTest, ExactlyThePriceIsEnoughAndANewDesignReplacesTheOld) {
  pet->money = 1000;
  TapAccessory("Bed Purple");
  Confirm();
  EXPECT_EQ(pet->money, 0);
  EXPECT_EQ(engine::Prefs::GetInt("Bed"), 2);

  // Stands for an earlier purchase of the red cat bowl; buying the blue bowl must overwrite the 5
  // with 2.
  engine::Prefs::SetInt("Bowl", 5);
  pet->money = 500;
  TapAccessory("Bowl Blue");
  Confirm();
  EXPECT_EQ(engine::Prefs::GetInt("Bowl"), 2);
}

TEST_F(AccessoryShopTest, AnOpenMenuIgnoresOtherAccessories) {
  pet->money = 5000;
  TapAccessory("Bowl Green");
  // Silences the opening sound, so that sound 4 could only come from the two taps that follow.
  StopSounds();
  TapAccessory("Bed Red");
  TapAccessory("Football");
  EXPECT_FALSE(Played(4));
  EXPECT_EQ(MenuPicture(), "bowlGreen");
  Confirm();
  EXPECT_EQ(engine::Prefs::GetInt("Bowl"), 3);
  // HasKey tells a key that was never written from one that holds 0.
  EXPECT_FALSE(engine::Prefs::HasKey("Bed"));
  EXPECT_FALSE(engine::Prefs::HasKey("Ball"));
  EXPECT_EQ(pet->money, 4500);
}

TEST_F(AccessoryShopTest, TheConfirmButtonBuysOnlyTheLastShown) {
  pet->money = 5000;
  TapAccessory("Bowl Red");
  Close();
  TapAccessory("Bed");
  // A listener left over from the first menu would buy the bowl as well, leaving 5000 - 1000 - 500
  // = 3500 coins instead of 4000.
  EXPECT_EQ(shop->buyButton->onClick.listenerCount(), 1);
  Confirm();
  EXPECT_EQ(pet->money, 4000);
  EXPECT_EQ(engine::Prefs::GetInt("Bed"), 1);
  EXPECT_FALSE(engine::Prefs::HasKey("Bowl"));
}

TEST_F(AccessoryShopTest, ARefusalKeepsTheMenuOpenUntilClosed) {
  // One coin short of the 250 that a ball costs.
  pet->money = 249;
  TapAccessory("Cricket Ball");
  StopSounds();
  Confirm();
  EXPECT_TRUE(Played(2));
  EXPECT_FALSE(Played(1));
  EXPECT_TRUE(MenuShown());
  EXPECT_TRUE(shop->menuActive);
  EXPECT_EQ(pet->money, 249);
  EXPECT_FALSE(engine::Prefs::HasKey("Ball"));

  Close();
  EXPECT_TRUE(Played(3));
  EXPECT_FALSE(shop->menuActive);
  TapAccessory("Basket Ball");
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(MenuPicture(), "basketBall");
}

TEST_F(AccessoryShopTest, TapsOnNothingOrAnUntaggedColliderDoNothing) {
  engine::SceneObject& other = world->CreateObject("Rock");
  // Differs from the table's "Ball Cat yellow" only by the capital Y, so this also checks that
  // tags are compared by case.
  other.tag = "Ball Cat Yellow";
  other.transform().SetPosition({0.0f, -3.0f});
  other.AddComponent<engine::BoxCollider2D>();
  TapWorld({0.0f, -3.0f});
  // Lies outside the accessory grid, whose columns end at x = 1 and rows at y = -1.
  TapWorld({2.5f, -4.5f});
  EXPECT_FALSE(shop->menuActive);
  EXPECT_FALSE(MenuShown());
  EXPECT_FALSE(Played(4));
}

}  // namespace
}  // namespace shoptest
