/*
 * Buys food through the shop's rows and checks the coins, the inventory, the sounds and what has
 * reached the disk. Foods are created first, then OpenShop() builds a row for each of them, and
 * Buy() fires that row's button. Coins may be set after the shop opens, as they matter only when a
 * purchase is made. Costs are text, so several tests cover how that text is shown and what happens
 * when it is no number.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "pet/PetController.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/view/Button.h"
#include "platform/view/Image.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"
#include "shop/InventoryController.h"
#include "shop/Shop.h"
#include "shop/ShopItem.h"
#include "tests/platform/store/OrdinaryUser.h"
#include "tests/shop/ShopWorld.h"

namespace shoptest {
namespace {

class FoodShopTest : public ShopWorld {
 protected:
  // A shop selling `items`, its rows built by the first frame.
  Shop& OpenShop(std::vector<engine::Handle<ShopItem>> items) {
    // The tests reach into built rows by child index, so the order here matters: picture 0, price
    // 1, Buy 2.
    engine::SceneObject& row = world->CreateTemplate("shop row");
    world->CreateObject("picture", &row).AddComponent<engine::Image>();
    world->CreateObject("price", &row).AddComponent<engine::Text>();
    world->CreateObject("Buy", &row).AddComponent<engine::Button>();
    engine::SceneObject& container = world->CreateObject("shopContainer", canvas);
    container.AddComponent<engine::RectTransform>();

    auto* shop = world->CreateObject("Shop").AddComponent<Shop>();
    shop->shopItem = std::move(items);
    shop->shopContainer = container.handle();
    shop->shopItemTemplate = row.handle();
    Frame();
    return *shop;
  }
  // Rows carry the food's name, while AddFood() names its own objects "Apple record" and "Apple
  // row", so the plain name leads to the shop's row. There is no null check: the food must have
  // been passed to OpenShop().
  engine::Transform& Row(const std::string& name) { return world->Find(name)->transform(); }
  void Buy(const std::string& name) {
    Row(name).GetChild(2).GetComponent<engine::Button>()->onClick.Invoke();
  }
};

// A purchase reaches the disk whole in its frame: the food file and the coins, before the
// scene ends (a killed game keeps both).
TEST_F(FoodShopTest, APurchaseIsStoredAtOnce) {
  const auto apple = AddFood("Apple", "10");
  OpenShop({apple});
  pet->money = 50;
  for (int i = 0; i < 3; ++i) Buy("Apple");
  // The test adds no saver and ends no scene, so the file has to come from the purchases
  // themselves.
  const std::optional<std::string> file = ReadFile(SavePath());
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("\"count\": 3"), std::string::npos) << *file;
  // A second store opened on the same path reads what is on disk rather than what the current
  // store holds: 50 - 3 * 10 = 20.
  EXPECT_EQ(engine::PreferencesStore::Open(folder + "/prefs.db")->GetInt("_money"), 20);
}

// The food file cannot be replaced (a full disk; here a folder the player may not write in,
// checked as an ordinary user): no coins are taken and no food added, the refusal sounds and
// one line says why.
TEST_F(FoodShopTest, APurchaseThatCannotBeStoredTakesNoCoins) {
  const auto apple = AddFood("Apple", "10");
  OpenShop({apple});
  pet->money = 50;
  // Replacing a file needs write permission on its folder, so taking that away makes the save
  // fail.
  std::filesystem::permissions(
      folder, std::filesystem::perms::others_write | std::filesystem::perms::owner_write,
      std::filesystem::perm_options::remove);
  // Clears earlier lines, so the single error counted below belongs to this purchase.
  engine::Log::Clear();
  {
    // The superuser is not held back by permission bits, hence the switch of user. The inner block
    // limits it to the purchase.
    const engine::testing::OrdinaryUser user;
    Buy("Apple");
  }
  EXPECT_EQ(pet->money, 50);
  EXPECT_EQ(Slots(*inventory), "");
  EXPECT_TRUE(Played(2));
  EXPECT_FALSE(Played(1));
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_TRUE(engine::Log::Contains("Apple was not bought", engine::LogLevel::Error));
}

TEST_F(FoodShopTest, RowsShowThePictureAndTheCostUnchanged) {
  const auto cheese = AddFood("Cheese", "25");
  // The leading space and zeros would vanish if the cost were turned into a number before being
  // shown.
  const auto odd = AddFood("Odd", " 007");
  OpenShop({cheese, odd});

  engine::SceneObject* container = world->Find("shopContainer");
  ASSERT_EQ(container->transform().childCount(), 2);
  EXPECT_EQ(container->transform().GetChild(0).name, "Cheese");
  EXPECT_EQ(Row("Cheese").GetChild(0).GetComponent<engine::Image>()->sprite->name, "Cheese");
  EXPECT_EQ(Row("Cheese").GetChild(1).GetComponent<engine::Text>()->text, "$:25");
  EXPECT_EQ(Row("Odd").GetChild(1).GetComponent<engine::Text>()->text, "$: 007");
}

TEST_F(FoodShopTest, BuyingWithExactlyThePriceLeavesNothing) {
  const auto apple = AddFood("Apple", "10");
  const auto bread = AddFood("Bread", "20");
  // Bread already has a slot, so its purchase raises the count to 2, while Apple gets a new slot
  // behind it.
  inventory->AddItem(bread, 1);
  OpenShop({apple, bread});
  pet->money = 30;

  Buy("Bread");
  Buy("Apple");
  EXPECT_TRUE(Played(1));
  EXPECT_EQ(pet->money, 0);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::Prefs::GetInt("_money", -1), 0);
  EXPECT_EQ(Slots(*inventory), "Bread:2 Apple:1");
}

TEST_F(FoodShopTest, TooFewCoinsIsRefused) {
  const auto apple = AddFood("Apple", "10");
  OpenShop({apple});
  pet->money = 9;
  Buy("Apple");
  EXPECT_TRUE(Played(2));
  EXPECT_FALSE(Played(1));
  EXPECT_EQ(pet->money, 9);
  // Setting pet->money stores nothing by itself, and a refused purchase must not store it either.
  EXPECT_FALSE(engine::Prefs::HasKey("_money"));
  EXPECT_TRUE(inventory->Container.empty());
}

TEST_F(FoodShopTest, ACostThatIsNoWholeNumberBuysNothingSilently) {
  // In turn: no digits, empty, trailing text, a fraction, two signs, and a number too large for a
  // 32-bit int.
  for (const char* cost : {"abc", "", "12x", "1.5", "+-3", "99999999999"}) {
    SCOPED_TRACE(cost);
    engine::Log::Clear();
    const auto odd = AddFood(std::string("Odd") + cost, cost);
    // No rows are needed: the handler is called directly, so its exception reaches the test
    // instead of the engine.
    Shop& shop = OpenShop({});
    pet->money = 100;
    EXPECT_THROW(shop.OnButtonClick(odd), std::invalid_argument);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(Played(i));
    EXPECT_EQ(pet->money, 100);
    EXPECT_TRUE(inventory->Container.empty());
  }
}

TEST_F(FoodShopTest, ATapThatFailsIsLoggedByTheEngine) {
  const auto odd = AddFood("Odd", "ten");
  OpenShop({odd});
  engine::SceneObject& buy = Row("Odd").GetChild(2);
  // The row template gives its button no RectTransform, and TapNamed() needs one to find the point
  // to tap.
  buy.AddComponent<engine::RectTransform>()->size = {200.0f, 200.0f};
  // A real tap goes through the engine, which catches the exception and logs it, so nothing is
  // thrown into the test.
  TapNamed("Buy");
  EXPECT_TRUE(
      engine::Log::Contains("the price \"ten\" is not a whole number", engine::LogLevel::Error));
}

}  // namespace
}  // namespace shoptest
