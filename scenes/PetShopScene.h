#pragma once

#include "platform/core/World.h"

// "Pet Shop": the fifteen accessories standing on shelves, each an object named and tagged
// after its design; a tap opens the purchase menu "buyMenu" (picture, price, "buyButton" to
// buy, "DisableMenu" to close without buying).
void BuildPetShop(engine::World& w);
