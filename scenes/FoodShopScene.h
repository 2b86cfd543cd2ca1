#pragma once

#include "platform/core/World.h"

// "Food Shop": every food of the catalogue in a list, one card each (named after the food)
// with its picture, its price and a tap area that buys one unit. Leaving saves the inventory.
void BuildFoodShop(engine::World& w);
