#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"

class ChooseAccessories;
class ChoosePet;
class FirstMeetBasket;

// The adopted animal, its accessories and its basket, as the scenes that show the pet place
// them. World units.

// "ChoosePet" with the animals as hidden children of `pet` (the "Pet" object of the pet
// life), `side` units across before the pet's scale: the pet kind "Dog", "Poodle", "Puppy"
// (tagged "PetKind") and the cat kind "Cat", "Black Cat", "Kitten" (tagged "CatKind").
// `loadingScreen` is the object shown after an
// adoption, if any.
ChoosePet& AddAdoptedAnimal(engine::World& w, engine::SceneObject& pet,
                            engine::SceneObject* loadingScreen = nullptr, float side = 1.0f);

// Where the bought accessories stand in the room.
struct AccessoryPlaces {
  engine::Vec2 bowl{-1.2f, -2.2f};
  engine::Vec2 ball{-2.05f, -1.95f};
  engine::Vec2 bed{1.35f, -1.25f};
  // Beds lie behind the pet, bowls and balls before it.
  int bedOrder = 4;
  int frontOrder = 14;
};

// "ChooseAccessories" with the fifteen designs, each hidden and named after its shop tag
// ("Bowl Red" ... "Bed Red").
ChooseAccessories& AddAccessories(engine::World& w, const AccessoryPlaces& places = {});

// "FirstMeetBasket" at the pet's position, with the basket template drawn over the pet's
// lower half, so the pet peeks out of it.
FirstMeetBasket& AddFirstMeetBasket(engine::World& w, engine::Vec2 petPosition, int order);
