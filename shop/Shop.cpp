/*
 * Builds a row per catalogue item, shows on it what the pet can afford and owns, and runs each
 * purchase as a transaction that is undone if saving fails. A price stays text until needed:
 * RefreshRows reads it leniently for display, while OnButtonClick goes through ParsePrice, which
 * throws on a bad one. Both PopulateShop and a completed purchase call RefreshRows.
 */
#include "shop/Shop.h"

#include <cassert>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "kit/PlaySound.h"
#include "kit/SceneSounds.h"
#include "pet/CoinFlight.h"
#include "pet/FloatingNote.h"
#include "pet/PetController.h"
#include "pet/RIPController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/view/Button.h"
#include "platform/view/Image.h"
#include "platform/view/Text.h"
#include "shop/InventoryController.h"
#include "shop/InventorySaver.h"
#include "shop/PetOfScene.h"

namespace {

// A whole number with an optional sign, white space around it allowed, as the catalogue's
// authors write prices.
int ParsePrice(const std::string& cost) {
  const size_t first = cost.find_first_not_of(" \t\r\n");
  const size_t last = cost.find_last_not_of(" \t\r\n");
  int price = 0;
  // A blank or empty cost has no first character and falls through to the throw.
  if (first != std::string::npos) {
    // std::from_chars takes a minus sign but no plus, so the plus is stepped over by hand: " +12 "
    // is read from the 1 and gives 12.
    const bool plus = cost[first] == '+';
    const char* begin = cost.data() + first + (plus ? 1 : 0);
    const char* end = cost.data() + last + 1;
    const auto [stop, error] = std::from_chars(begin, end, price);
    // With the plus skipped, "+-5" would otherwise pass as -5.
    const bool signTwice = plus && begin != end && *begin == '-';
    // Requiring `stop` at the end refuses trailing text such as "12a"; a number too large for int
    // comes back as an error.
    if (error == std::errc() && stop == end && !signTwice) return price;
  }
  throw std::invalid_argument("shop: the price \"" + cost + "\" is not a whole number");
}

}  // namespace

void Shop::Start() { PopulateShop(); }

void Shop::PopulateShop() {
  assert(shopContainer && shopItemTemplate && "Shop: set `shopContainer` and `shopItemTemplate`");
  for (const engine::Handle<ShopItem>& item : shopItem) {
    engine::SceneObject& row = engine::Instantiate(*shopItemTemplate, shopContainer.get(), true);
    if (item->name) row.name = *item->name;
    engine::Transform& parts = row.transform();
    parts.GetChild(0).GetComponent<engine::Image>()->sprite = item->sprite;
    parts.GetChild(1).GetComponent<engine::Text>()->text = "$:" + item->cost;
    parts.GetChild(2).GetComponent<engine::Button>()->onClick.AddListener([shop = self(), item] {
      if (Shop* s = shop.get()) s->OnButtonClick(item);
    });
    rows_.push_back({row.handle(), item});
  }
  RefreshRows();
}

void Shop::RefreshRows() {
  const PetController& pet = PetOfScene();
  for (const Row& r : rows_) {
    const engine::SceneObject* row = r.row.get();
    // The handle reads empty once its row has been destroyed.
    if (!row) continue;
    const engine::Transform& parts = row->transform();
    // A cost that does not read looks affordable here; buying it logs the fault.
    int price = 0;
    const std::string& cost = r.item->cost;
    // On failure std::from_chars leaves `price` untouched, so it stays 0.
    std::from_chars(cost.data(), cost.data() + cost.size(), price);
    parts.GetChild(2).GetComponent<engine::Button>()->cannotAfford = pet.money < price;
    // Children 3 and 4, the name and the details, are optional; a shorter row gets only its button
    // updated.
    if (parts.childCount() < 5) continue;
    int owned = 0;
    if (pet.inventory) {
      for (const InventorySlot& slot : pet.inventory->Container) {
        // No break is needed, as AddItem keeps one slot per record; a food without a slot shows 0.
        if (slot.item == r.item) owned = slot.amount;
      }
    }
    if (auto* name = parts.GetChild(3).GetComponent<engine::Text>()) {
      name->text = r.item->name.value_or("");
    }
    if (auto* details = parts.GetChild(4).GetComponent<engine::Text>()) {
      char line[64];
      std::snprintf(line, sizeof line, "Fills +%d  \xC2\xB7  Owned %d", r.item->hungerRecover,
                    owned);
      details->text = line;
    }
  }
}

void Shop::OnButtonClick(const engine::Handle<ShopItem>& item) {
  if (RIPController::Mourning()) return;
  // Parsed before anything is touched, so a throw here leaves coins, food and file unchanged.
  const int price = ParsePrice(item->cost);
  PetController& pet = PetOfScene();
  if (pet.money < price) {
    PlaySound(ShopSounds::kTooPoor);
    FloatingNote::Refuse(kNotEnoughCoins);
    return;
  }
  assert(pet.inventory && "Shop: link the pet to the run's shared inventory");
  // All or nothing: the food is stored before the coins are taken, and the food file is put
  // back when the coins cannot be stored, so no crash or full disk takes coins for nothing.
  InventoryController& food = *pet.inventory;
  // A copy, because AddItem changes the container in place.
  const std::vector<InventorySlot> slotsBefore = food.Container;
  const int revisionBefore = food.revision;
  const int savedBefore = food.savedRevision;
  // Must be read before WriteInventory replaces the file.
  const std::optional<std::string> fileBefore = InventorySaver::FileBytes();
  const int moneyBefore = pet.money;
  std::string whyNot;
  food.AddItem(item, 1);
  // Also true when there is nowhere to store the food, and the purchase then goes on in memory.
  bool stored = InventorySaver::WriteInventory(food, &whyNot);
  if (stored) {
    pet.TakeMoney(price);
    stored = engine::Prefs::CommitNow(&whyNot);
    if (!stored) {
      // Only this branch restores file and coins: when the food write itself failed, neither had
      // changed.
      InventorySaver::PutBack(fileBefore);
      pet.money = moneyBefore;
      pet.UpdateMoney();
    }
  }
  if (!stored) {
    // Both kinds of failure end here. The two revisions go back together, so a pair at 7 and 7
    // that the purchase moved to 8 and 8 is equal again and LateUpdate sees nothing to write.
    food.Container = slotsBefore;
    food.revision = revisionBefore;
    food.savedRevision = savedBefore;
    PlaySound(ShopSounds::kTooPoor);
    engine::Log::Error("shop: " + item->name.value_or("a food") +
                       " was not bought, it could not be saved (" + whyNot + ")");
    return;
  }
  PlaySound(ShopSounds::kPaid);
  // Every row is refreshed, since spending can put other foods out of reach: with 30 coins, paying
  // 20 leaves 10, too few for one at 15.
  RefreshRows();
  FloatingNote::Gave("+1", item->sprite.emoji);
  CoinFlight::Fly();
}
