#pragma once

#include "platform/core/Component.h"

// Marks the tile drawn under every cell of the match-three board. It has no state and no
// behaviour; the board only places the tiles.
class BackgroundTile : public engine::Behaviour<BackgroundTile> {};
