#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"

class PetController;
class PoopController;

// The pet's life as every scene holds it, and the room's care objects.
//
// Pace of the pet's life while the app runs: one game hour is three real minutes, so in a
// quarter of an hour of play the bars visibly move (food -15, happiness -10, bathroom -25,
// energy -10) and the pet soils the room after about an hour of play unless taken to the
// toilet. The time away is caught up at fixed real-hour rates elsewhere.
namespace petkit {
inline constexpr float kGameHourSeconds = 180.0f;
inline constexpr int kHungerPerGameHour = 3;
inline constexpr int kHappinessPerGameHour = 2;
inline constexpr int kBathroomPerGameHour = 5;
inline constexpr int kEnergyPerGameHour = 2;

// The adopted animal's picture: a child of the pet, this many world units across before the
// pet's size by age (1.4 to 2.2) is applied, so 2 to 3.3 units on screen; the tap area matches.
inline constexpr float kPetPictureUnits = 1.5f;
inline constexpr int kPetSortingOrder = 10;
}  // namespace petkit

// What the scene wants of the pet.
struct PetLifeDef {
  // World position of the pet's centre.
  engine::Vec2 position{0.0f, -0.6f};
  // The room shows the pet: it can be tapped for a heart and is animated. Elsewhere the pet
  // is only its state (no picture, nothing to tap), but it lives on the same clock.
  bool shown = true;
};

// The parts made, for the scene to dress and wire.
struct PetLife {
  // "Pet", tagged "Pet": carries PetController, an Animator ("Hungry" droops, "Happy" hops,
  // the "Fade" trigger fades it out for the toilet) and, when shown, its tap area. It draws
  // nothing itself: the adopted animal's picture goes on a child object (see
  // kPetPictureUnits), which the animator moves with the pet.
  engine::SceneObject& pet;
  PetController& controller;
};

// Adds the pet "Pet", linked to the run's one food inventory, the game clock "TimeManager" and
// the death component "RIPController" with its grave, drawn over the pet.
PetLife AddPetLife(engine::World& w, const PetLifeDef& def = {});

// The poop component "PoopController": poops appear at `location` (world units); the animator
// of `pet` fades it out when it goes to the toilet. The poop template survives scene changes
// and is made once per run: later rooms reuse it, so templates do not pile up.
PoopController& AddPoop(engine::World& w, engine::Vec2 location, engine::SceneObject& pet);

// The toilet button "GoPoop" on a canvas (canvas pixels).
void AddToiletButton(engine::World& w, engine::SceneObject& canvas, engine::Vec2 center,
                     engine::Vec2 size);

// The water bowl "FillBowl", tagged "Bowl", at a world position.
engine::SceneObject& AddWaterBowl(engine::World& w, engine::Vec2 position);

// The clinic's heal button "HealPet" with its price on it (canvas pixels).
void AddHealButton(engine::World& w, engine::SceneObject& canvas, engine::Vec2 center,
                   engine::Vec2 size);
