#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/view/Image.h"

// After a purchase a few coins fly from the control just tapped to the coin box, beside the
// line that says what was bought.
//
// Timeline: coin 1 leaves the control → each next one 0.07 s later → each arcs to the coin box
// over 0.5 s, alternately bowing left and right, and comes down to the size of the box's own
// coin → hidden as it lands. Once the last one has landed nothing of the flight is shown or
// moves, so an idle scene has nothing to redraw. A new purchase starts the flight afresh.
class CoinFlight : public engine::Behaviour<CoinFlight> {
 public:
  // The coins, on a canvas over the scene's own; hidden when idle. Set by the scene.
  std::vector<engine::Handle<engine::Image>> coins;
  // Where they land: the coin box's picture of a coin. Set by the scene.
  engine::Handle<engine::SceneObject> coinBox;

  static inline engine::Handle<CoinFlight> instance;
  // Sends the coins. Nothing happens in a scene without a flight or a coin box.
  static void Fly();
  // Seconds from the first coin leaving to the last one landing.
  float seconds() const;

  void Awake() override;
  void Start() override;

 private:
  engine::Routine FlyCo(engine::Vec2 from, engine::Vec2 to, float landScale);
  // Coin `i` at `done` of its way (hidden before it leaves and once it has landed).
  void Place(size_t i, float done, engine::Vec2 from, engine::Vec2 to, float landScale);
  void HideAll();
};
