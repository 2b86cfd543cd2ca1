#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Sprite.h"

// One kind of food, as the catalogue authors it. A data asset: it sits on an object of the
// game's asset tree, a template kept across scene loads, so it belongs to no scene, gets no
// moments and lasts for the whole run. Nothing changes it at run time.
class ShopItem : public engine::Behaviour<ShopItem> {
 public:
  // The inventory panel's row for this food, a template: child 1 carries the feeding button,
  // child 2 the count label.
  engine::Handle<engine::SceneObject> rowTemplate;
  // The picture in the food shop.
  engine::Sprite sprite;
  // The price in coins as decimal text ("10"): shown as it is, turned into a number only when
  // the player buys.
  std::string cost;
  // Food points one unit gives back; also sets the weight it adds.
  int hungerRecover = 0;
  // The food's identity: the key of the save file and of lookups. Plain ASCII and never
  // renamed, or saved food stops loading. Empty only for a record authored without one.
  std::optional<std::string> name;
};
