#pragma once

#include "platform/core/World.h"

// "Match3": an 8 x 8 board of six kinds of treat. The player swipes two neighbours to line up
// three or more of a kind; cleared treats pay 3 coins each, the pieces above fall and new ones
// drop in, and lines of four and five leave special treats behind. A game lasts one minute;
// then the end panel shows the score with "Play again" and "Back to games". The score and the
// best score sit above the board with the countdown, and the adopted animal plays below it.
void BuildMatch3(engine::World& w);
