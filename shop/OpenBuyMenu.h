#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/Button.h"
#include "platform/view/Image.h"
#include "platform/view/Sprite.h"
#include "platform/view/Text.h"

// The accessory shop: a tap on an accessory in the world opens the purchase menu for it, whose
// confirm button buys it. The pet owns one design of each kind: a purchase writes the design's
// number under "Bowl", "Ball" or "Bed", replacing the earlier one, whether or not it was owned.
//
//   bowls 500 coins, numbers 1-6; balls 250, 1-6; beds 1000, 1-3 (tags in OpenBuyMenu.cpp)
//
// Opening (menu closed, an accessory's collider under the press): sound 4, the menu shown with
// the accessory's picture and the price followed by "$", and the confirm button's run-time
// actions replaced by buying that one accessory, so it always buys the one shown last. While
// the menu is open, taps on accessories are ignored.
//
// Buying: with too few coins, sound 2 and the menu stays open; else sound 1, the coins taken
// (in memory: they reach the store with the pet's next save) and sent flying from the confirm
// button to the coin box, the key written at once, the menu hidden and DisableMenu. The close
// control hides the menu itself and calls DisableMenu.
class OpenBuyMenu : public engine::Behaviour<OpenBuyMenu> {
 public:
  // The kinds of accessory: what they cost and the key the owned design is kept under.
  struct Kind {
    int price;
    const char* key;
  };
  static constexpr Kind kBowl{500, "Bowl"};
  static constexpr Kind kBall{250, "Ball"};
  static constexpr Kind kBed{1000, "Bed"};

  // Set by the scene. `buyMenu`'s object is the whole menu.
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::Image> buyMenu;
  engine::Handle<engine::Image> itemMenuImage;
  engine::Sprite bowlRed, bowlBlue, bowlGreen, bowlCatBlue, bowlCatRed, bowlCatGreen;
  engine::Sprite football, cricketBall, basketBall, ballCatBlue, ballCatRed, ballCatYellow;
  engine::Sprite bed, bedPurple, bedRed;
  engine::Handle<engine::Button> buyButton;
  // True while a purchase menu is open.
  bool menuActive = false;

  void BuyBowlMenu(const engine::Sprite& bowl, int bowlNumber);
  void BuyBalllMenu(const engine::Sprite& ball, int ballNumber);
  void BuyBedMenu(const engine::Sprite& bed, int bedNumber);
  void BuyBowl(int bowlNumber);
  void BuyBall(int ballNumber);
  void BuyBed(int bedNumber);
  // The close sound, and taps on accessories open menus again. Does not hide the menu.
  void DisableMenu();

  void Update() override;

 private:
  void OpenMenu(const Kind& kind, const engine::Sprite& picture, int number);
  void Buy(const Kind& kind, int number);
};
