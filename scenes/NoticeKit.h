#pragma once

#include <functional>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"

// What the game tells the player besides its own rules' displays: the card after a time away,
// the banner of an ill pet, the first-time hints and, in the mini-games, the pet's food and
// energy. Canvas pixels on the 1080 x 1920 canvas; none of them takes taps except the card.
namespace notices {
// Over the scene's own canvases, under the floating note and the restart question.
inline constexpr int kCardCanvasOrder = 70;
}  // namespace notices

// "AwayCard" on a canvas of its own: the modal card "awayCard" with "awayText", "needsText",
// "newsText" and the button "CloseAwayCard".
void AddAwayCard(engine::World& w);

// The banner "illBanner" with its line "illText", shown while the pet is ill.
void AddIllBanner(engine::World& w, engine::SceneObject& canvas, engine::Vec2 center,
                  engine::Vec2 width);

// A first-time hint "hint <id>" showing `text` until the player has done it once, and, when
// `when` is set, only while it holds.
void AddHint(engine::World& w, engine::SceneObject& canvas, const char* id, std::string text,
             engine::Vec2 center, engine::Vec2 size, std::function<bool()> when = {});

// The pet's food "playFood" and energy "playEnergy" bars for a mini-game, on one strip.
void AddPlayStrip(engine::World& w, engine::SceneObject& canvas, engine::Vec2 center);
