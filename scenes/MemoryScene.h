#pragma once

#include "platform/core/World.h"

// "Memory": sixteen face-down cards in a 4 x 4 grid; the player turns two at a time, and a
// pair of equal animals scores 25 and pays the pet 25 coins. A cleared board is dealt anew
// with the score running on, until the game timer ends the visit with the end panel. The
// adopted animal plays with its ball under the board the whole time.
void BuildMemory(engine::World& w);
