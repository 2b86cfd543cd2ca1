#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"

class FriendlyHeartsController;
class HealthIconController;
class MoneyUIController;
class PetUIController;

// The pet's state on screen: the status panel, the coin count, the health face and the
// friendship hearts. Positions and sizes are canvas pixels, local to `parent`.

// The top of the room and of the clinic, the same in both so that the coins stay put between
// them: the coin count at the left, a badge (the hearts, the health) at the right.
struct TopBar {
  engine::Vec2 coinsAt{200.0f, 85.0f};
  engine::Vec2 coinsSize{340.0f, 110.0f};
  engine::Vec2 badgeAt{860.0f, 85.0f};
  engine::Vec2 badgeSize{360.0f, 110.0f};
};
inline constexpr TopBar kTopBar;

// "PetUIController" on a cream card: "nameText" across its top, then the lines "ageText",
// "weigthText" and "healthText" on the left, with the health face after "Health: "; the bars
// "foodBar", "happinessBar", "bathroomBar" and "energyBar" on the right, each with its emoji.
PetUIController& AddStatusPanel(engine::World& w, engine::SceneObject& parent, engine::Vec2 center,
                                engine::Vec2 size);

// "MoneyUIController": a coin and the count "moneyText" on a pill.
MoneyUIController& AddCoins(engine::World& w, engine::SceneObject& parent, engine::Vec2 center,
                            engine::Vec2 size);

// "healthIcon": a smiling face for good health, a feverish one for bad.
HealthIconController& AddHealthFace(engine::World& w, engine::SceneObject& parent,
                                    engine::Vec2 center, float side);

// "FriendlyHeartsController": three hearts "heart1".."heart3" on a pill (red full, pink half,
// white empty).
FriendlyHeartsController& AddHearts(engine::World& w, engine::SceneObject& parent,
                                    engine::Vec2 center, engine::Vec2 size);
