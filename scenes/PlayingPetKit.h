#pragma once

#include "platform/core/Vec2.h"
#include "platform/core/World.h"
#include "scenes/PetKit.h"

// The adopted animal playing while a mini-game runs, as the board games show it: the scene's
// pet, drawn as the adopted animal, hops in place, and its toy (a ball for the pet kind, a
// ball of yarn for the cat kind) hops beside it, higher, in step. Nothing here is tapped.
// World units.
struct PlayingPetDef {
  // Where the pet and its toy stand.
  engine::Vec2 petAt{0.0f, 0.0f};
  engine::Vec2 toyAt{1.5f, 0.0f};
  // The animal's picture across before the pet's size by age, and the toy's.
  float petSide = 1.0f;
  float toySide = 0.9f;
  // Hop heights, and the seconds of one hop of either.
  float petHop = 0.35f;
  float toyHop = 1.0f;
  float hopSeconds = 0.6f;
  int toyOrder = petkit::kPetSortingOrder;
};

// The pet life (AddPetLife, not shown: no tap area, no heart) at `petAt`, dressed to play.
PetLife AddPlayingPet(engine::World& w, const PlayingPetDef& def);
