#pragma once

#include "platform/core/World.h"

// "Main Scene", the pet's room: the pet in the middle of a cosy room (one of a few wallpapers,
// drawn at each visit), a wide window that shows the day or the night, the floor lamp and its
// switch, the water bowl, the bought accessories, the toilet, the food panel; the status card,
// the coins and the friendship hearts at the top; the ways to the shops, the clinic and the
// games at the bottom.
void BuildMainScene(engine::World& w);
