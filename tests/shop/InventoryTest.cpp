/*
 * Pins down the inventory's slot rules without any saver or panel: how adding merges, when
 * removing drops a slot, and how counts behave at the limits of int. Slots belong to item records
 * rather than names, whereas the database lookup goes by name, and the tests keep the two apart.
 * The fixture is the plain shop world.
 */
#include <limits>

#include "shop/InventoryController.h"
#include "shop/ItemDatabase.h"
#include "shop/ShopItem.h"
#include "tests/shop/ShopWorld.h"

namespace shoptest {
namespace {

using InventoryTest = ShopWorld;

TEST_F(InventoryTest, AddItemMergesByRecordAndAppendsNewOnes) {
  const auto a = AddFood("A");
  const auto b = AddFood("B");
  inventory->AddItem(a, 2);
  inventory->AddItem(b, 1);
  // Joins the first slot, 2 + 3 = 5, and does not move it behind B.
  inventory->AddItem(a, 3);
  EXPECT_EQ(Slots(*inventory), "A:5 B:1");

  // Amounts are taken as they are: a new slot may start at 0 or below.
  const auto c = AddFood("C");
  const auto d = AddFood("D");
  inventory->AddItem(c, 0);
  inventory->AddItem(d, -2);
  EXPECT_EQ(Slots(*inventory), "A:5 B:1 C:0 D:-2");
}

TEST_F(InventoryTest, TwoRecordsOfOneNameKeepTwoSlots) {
  const auto first = AddFood("Twin");
  const auto second = AddFood("Twin");
  inventory->AddItem(first, 1);
  inventory->AddItem(second, 4);
  // Only the second record's slot shrinks, from 4 to 3, although both print the same name.
  inventory->RemoveItem(second);
  EXPECT_EQ(Slots(*inventory), "Twin:1 Twin:3");
}

TEST_F(InventoryTest, RemoveItemKeepsAnEmptySlotUntilItGoesBelowZero) {
  const auto a = AddFood("A");
  const auto b = AddFood("B");
  inventory->AddItem(a, 1);
  inventory->AddItem(b, 2);

  inventory->RemoveItem(a);
  EXPECT_EQ(Slots(*inventory), "A:0 B:2");
  // Takes A from 0 to -1, and a slot below zero is dropped; at exactly 0 it stayed.
  inventory->RemoveItem(a);
  EXPECT_EQ(Slots(*inventory), "B:2");

  // A record without a slot changes nothing...
  inventory->RemoveItem(a);
  EXPECT_EQ(Slots(*inventory), "B:2");
  // ...except that a slot already below 0 goes with any removal.
  const auto c = AddFood("C");
  inventory->AddItem(c, -1);
  // A has no slot here, yet the call still sweeps out C, which stands at -1.
  inventory->RemoveItem(a);
  EXPECT_EQ(Slots(*inventory), "B:2");
}

TEST_F(InventoryTest, CountsStopAtTheEndsOfTheRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const auto a = AddFood("A");
  const auto b = AddFood("B");
  inventory->AddItem(a, kMax);
  // The sum would not fit in an int, and signed overflow is undefined, so the count has to stop at
  // the limit.
  inventory->AddItem(a, kMax);
  inventory->AddItem(b, kMin);
  inventory->AddItem(b, -5);
  ASSERT_EQ(inventory->Container.size(), 2u);
  EXPECT_EQ(inventory->Container[0].amount, kMax);
  EXPECT_EQ(inventory->Container[1].amount, kMin);
  // One less than kMin must not wrap round to a large positive count; B stays below zero, so its
  // slot goes.
  inventory->RemoveItem(b);
  EXPECT_EQ(Slots(*inventory), "A:" + std::to_string(kMax));
}

TEST_F(InventoryTest, GetItemMatchesTheNameFieldExactlyAndFirst) {
  const auto apple = AddFood("Apple");
  // Added later under the same name, so it stands behind the first in the database and must not be
  // the one returned.
  const auto twin = AddFood("Apple");
  // The asset's own object name plays no part.
  apple->gameObject().name = "Pear";

  EXPECT_EQ(database->GetItem("Apple"), apple);
  EXPECT_NE(database->GetItem("Apple"), twin);
  EXPECT_FALSE(database->GetItem("apple"));
  EXPECT_FALSE(database->GetItem("Apple "));
  EXPECT_FALSE(database->GetItem("Pear"));
}

}  // namespace
}  // namespace shoptest
