#pragma once

#include "platform/core/World.h"

// "Runner": the adopted animal runs right over platforms laid ahead of it, jumping spikes
// and picking up coins, ever faster; a spike (or a fall into the catch zone) ends the run and
// the end panel offers a restart or the way back to the game selection.
void BuildRunner(engine::World& w);
