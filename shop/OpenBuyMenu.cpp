/*
 * Turns a press on a tagged collider, or a direct call, into a purchase menu and then a purchase.
 * The public methods for each kind are thin wrappers: OpenMenu and Buy hold the behaviour, and the
 * Kind passed in supplies price and key. menuActive gates only the world presses in Update;
 * OpenMenu sets it and DisableMenu clears it. Buy can also be reached without a menu, so it does
 * its own checks.
 */
#include "shop/OpenBuyMenu.h"

#include <cassert>
#include <string>

#include "kit/PlaySound.h"
#include "kit/SceneSounds.h"
#include "pet/CoinFlight.h"
#include "pet/FloatingNote.h"
#include "pet/PetController.h"
#include "pet/RIPController.h"
#include "pet/TapQuery.h"
#include "platform/store/Prefs.h"
#include "shop/PetOfScene.h"

namespace {

// One accessory standing in the shop: the tag of its object, its kind, its picture and the
// design number a purchase writes. Ball numbers go cricket, basket, foot; "yellow" is lower
// case in its tag.
struct Accessory {
  const char* tag;
  const OpenBuyMenu::Kind& kind;
  // A pointer to member, because the table is one shared constant while the pictures belong to
  // each component; Update resolves it with this->*.
  engine::Sprite OpenBuyMenu::*picture;
  int number;
};

constexpr Accessory kAccessories[] = {
    {"Bowl Red", OpenBuyMenu::kBowl, &OpenBuyMenu::bowlRed, 1},
    {"Bowl Blue", OpenBuyMenu::kBowl, &OpenBuyMenu::bowlBlue, 2},
    {"Bowl Green", OpenBuyMenu::kBowl, &OpenBuyMenu::bowlGreen, 3},
    {"Bowl Cat Blue", OpenBuyMenu::kBowl, &OpenBuyMenu::bowlCatBlue, 4},
    {"Bowl Cat Red", OpenBuyMenu::kBowl, &OpenBuyMenu::bowlCatRed, 5},
    {"Bowl Cat Green", OpenBuyMenu::kBowl, &OpenBuyMenu::bowlCatGreen, 6},
    {"Cricket Ball", OpenBuyMenu::kBall, &OpenBuyMenu::cricketBall, 1},
    {"Basket Ball", OpenBuyMenu::kBall, &OpenBuyMenu::basketBall, 2},
    {"Football", OpenBuyMenu::kBall, &OpenBuyMenu::football, 3},
    {"Ball Cat Blue", OpenBuyMenu::kBall, &OpenBuyMenu::ballCatBlue, 4},
    {"Ball Cat Red", OpenBuyMenu::kBall, &OpenBuyMenu::ballCatRed, 5},
    {"Ball Cat yellow", OpenBuyMenu::kBall, &OpenBuyMenu::ballCatYellow, 6},
    {"Bed", OpenBuyMenu::kBed, &OpenBuyMenu::bed, 1},
    {"Bed Purple", OpenBuyMenu::kBed, &OpenBuyMenu::bedPurple, 2},
    {"Bed Red", OpenBuyMenu::kBed, &OpenBuyMenu::bedRed, 3},
};

}  // namespace

void OpenBuyMenu::Update() {
  const engine::Collider* hit = TappedCollider();
  if (!hit) return;
  for (const Accessory& accessory : kAccessories) {
    if (!hit->gameObject().CompareTag(accessory.tag)) continue;
    if (!menuActive) OpenMenu(accessory.kind, this->*accessory.picture, accessory.number);
    // A matching tag ends the search even when the menu is already open, which is how such a press
    // gets ignored.
    return;
  }
}

void OpenBuyMenu::BuyBowlMenu(const engine::Sprite& bowl, int bowlNumber) {
  OpenMenu(kBowl, bowl, bowlNumber);
}
void OpenBuyMenu::BuyBalllMenu(const engine::Sprite& ball, int ballNumber) {
  OpenMenu(kBall, ball, ballNumber);
}
void OpenBuyMenu::BuyBedMenu(const engine::Sprite& bed, int bedNumber) {
  OpenMenu(kBed, bed, bedNumber);
}
void OpenBuyMenu::BuyBowl(int bowlNumber) { Buy(kBowl, bowlNumber); }
void OpenBuyMenu::BuyBall(int ballNumber) { Buy(kBall, ballNumber); }
void OpenBuyMenu::BuyBed(int bedNumber) { Buy(kBed, bedNumber); }

void OpenBuyMenu::DisableMenu() {
  PlaySound(ShopSounds::kMenuClosed);
  menuActive = false;
}

void OpenBuyMenu::OpenMenu(const Kind& kind, const engine::Sprite& picture, int number) {
  assert(buyMenu && itemMenuImage && priceText && buyButton &&
         "OpenBuyMenu: set the menu, its picture, its price text and its confirm button");
  PlaySound(ShopSounds::kMenuOpened);
  menuActive = true;
  buyMenu->gameObject().SetActive(true);
  itemMenuImage->sprite = picture;
  priceText->text = std::to_string(kind.price) + "$";
  // Worked out once, at opening: 480 coins against a 500 bowl gives true. Buy compares again,
  // since the coins may have changed by then.
  buyButton->cannotAfford = PetOfScene().money < kind.price;
  // Listeners accumulate, so without this one press would also buy the accessories shown earlier.
  buyButton->onClick.RemoveAllListeners();
  // The handle lets a press after this component is gone do nothing. Capturing `kind` by reference
  // requires an object that outlives the listener, which holds because callers pass the static
  // kinds.
  buyButton->onClick.AddListener([menu = self(), &kind, number] {
    if (OpenBuyMenu* m = menu.get()) m->Buy(kind, number);
  });
}

void OpenBuyMenu::Buy(const Kind& kind, int number) {
  assert(buyMenu && "OpenBuyMenu: set `buyMenu` to the purchase menu");
  // Returns before any sound or change, leaving an open menu as it is.
  if (RIPController::Mourning()) return;
  PetController& pet = PetOfScene();
  // Strictly less, so exactly 500 coins are enough for a bowl.
  if (pet.money < kind.price) {
    PlaySound(ShopSounds::kTooPoor);
    FloatingNote::Refuse(kNotEnoughCoins);
    return;
  }
  PlaySound(ShopSounds::kPaid);
  pet.TakeMoney(kind.price);
  CoinFlight::Fly();
  engine::Prefs::SetInt(kind.key, number);
  buyMenu->gameObject().SetActive(false);
  DisableMenu();
}
