#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/view/Color.h"

// What the two shops have in common: the camera, the pet's life (not shown), the shop's
// sound effects (0 click, 1 paid, 2 not enough coins, 3 menu closed, 4 menu opened), the
// navigation, and on the canvas a header with the shop's name and the coins ("moneyText",
// pushed by the pet every frame) and the button "BackToMain" to the room at the bottom.
//
// Canvas layout: the header takes the top kHeaderBottom pixels, the back button the bottom
// from kFooterTop down; the shop's goods go between.
namespace shopkit {
inline constexpr float kHeaderBottom = 330.0f;
inline constexpr float kFooterTop = 1700.0f;
}  // namespace shopkit

struct ShopSceneDef {
  const char* title;
  const char* emoji;
  engine::Color background;
};

// Returns the canvas.
engine::SceneObject& AddShopBasics(engine::World& w, const ShopSceneDef& def);
