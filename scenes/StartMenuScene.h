#pragma once

#include "platform/core/World.h"

// "Start Menu": a new player names a pet and adopts a dog or a cat on a sunny (or starry)
// hill; the loading screen then leads into the room. A returning player is forwarded to the
// room before anything here starts. The music player, the reminder and the ad timer begin
// here, the first scene of every run.
void BuildStartMenu(engine::World& w);
