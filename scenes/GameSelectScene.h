#pragma once

#include "platform/core/World.h"

// "Game Select": the mini-game selection. Three big buttons lead to the games ("GoPlay" the
// match-3 board, "GoPlay2" the runner, "GoMemoryGame" the memory cards) and "BackToMain" back
// to the room, with the coins earned so far at the top. The game-select music, switched on by
// the room's button, plays on here and in the games; the only scene where ads show.
void BuildGameSelect(engine::World& w);
