#pragma once

#include <chrono>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Animator.h"

class InventoryController;

// The one pet: its needs, weight, age, health word, name and the player's coins.
//
// Every scene that shows or changes the pet holds one. When it starts it loads the pet from the
// preferences store, catches up for the real time since the last save and then lives frame by
// frame on the game clock (TimeManager). Others reach it through `instance` and change its
// fields directly.
//
// Start sequence (Start):
//   1. in "Main Scene" only: read the adoption date "birth", or create it and play the first
//      meeting
//   2. death test on the "sick" date: four days ill and the pet dies (RestartGame)
//   3. find the animation controller on the pet's own object
//   4. UpdateStatus: load, then catch up for the time away (ends by stamping "then")
//   5. push weight, age and name to the status panel once
//   6. start the happy-animation routine (ends at once outside the room)
//
// Per frame (Update): hourly decay, soiling, hunger, sickness test, displays, a tap on the pet,
// animation parameters. The restart key asks first (RestartConfirm), then calls RestartGame.
//
// Stored dates ("then", "birth", "sick") are written as month/day/year hour:minute:second, in
// decimal without leading zeros. A stored text that does not read back logs one error line and
// counts as no time away, adopted today, or no illness on record, and is rewritten (or, for
// "sick", removed).
class PetController : public engine::Behaviour<PetController> {
 public:
  static inline engine::Handle<PetController> instance;

  // Needs, meant to lie in 0..100 (the hourly decay may leave one a little below 0).
  float _hunger = 0.0f;
  float _happiness = 0.0f;
  // 100 right after relieving itself; 5 or less and the pet soils the room.
  int _bathroom = 0;
  float _energy = 0.0f;

 private:
  // Adoption date; filled only in "Main Scene".
  std::string birth;
  // Last date on which the pet was found sick.
  std::string sick;

 public:
  // Kilograms; sick at 1 or less and at 50 or more.
  float _weigth = 0.0f;
  // Days, the adoption day being day 1.
  int _age = 0;
  // "Boa" or "Ruim".
  std::string _health;
  std::string _name;

  // Points lost per game hour; positive whole numbers from the scene.
  int hungerTicketRate = 0;
  int happinessTicketRate = 0;
  int bathroomTicketRate = 0;
  int energyTicketRate = 0;

 private:
  // Reserved for a time source other than the device clock; always false.
  bool _serverTime = false;

 public:
  // The food inventory, for the food shop and the feeding panel.
  engine::Handle<InventoryController> inventory;
  // The player's coins.
  int money = 0;
  // Drive the animation parameters "Hungry" and "Happy".
  bool hungry = false;
  bool happyAnim = false;
  // The heart shown when the pet is tapped (a template) and where it appears.
  engine::Handle<engine::SceneObject> heart;
  engine::Handle<engine::SceneObject> heartPosition;
  // Found on the pet's own object at start; may be missing (then no parameters are set).
  engine::Handle<engine::Animator> theAnim;

  // The four needs at one moment.
  struct Needs {
    float hunger = 0.0f;
    float happiness = 0.0f;
    int bathroom = 0;
    float energy = 0.0f;
  };
  // What this start's catch-up did: the real hours since the last save (negative when the
  // clock was set back) and the needs before and after it. Zero hours until the pet starts.
  struct TimeAway {
    double hours = 0.0;
    Needs before;
    Needs after;
  };
  const TimeAway& lastTimeAway() const { return timeAway_; }
  // The needs left at this level or below soil the room in the next frame.
  static constexpr int kSoilBathroom = 5;
  // The last date on which the pet was found sick ("12/20/2026 0:0:0"); empty when well.
  const std::string& sickSince() const { return sick; }
  // Whole days left in which healing saves a sick pet: 4 on the day it falls ill, 1 on the
  // last one; 0 when no illness is on record.
  int DaysLeftToHeal() const;

  float Hunger() const { return _hunger; }
  void SetHunger(float value) { _hunger = value; }
  float Happiness() const { return _happiness; }
  void SetHappiness(float value) { _happiness = value; }
  float Energy() const { return _energy; }
  void SetEnergy(float value) { _energy = value; }
  int Bathroom() const { return _bathroom; }
  void SetBathroom(int value) { _bathroom = value; }

  // Writes "then" and the pet's fields to the store. Besides the moments the game's rules name
  // (leaving a scene, pause, quit), the pet saves itself right after its catch-up, at every
  // care action, at every game hour and at least once a second, so a killed game loses nothing
  // of the player's coins and care and at most a second of the needs' slow change.
  void SavePet();
  // Writes `money` to "_money".
  void UpdateMoney();
  // Coins earned or paid, in memory; the count stops at the int range's ends.
  void AddMoney(int coins);
  void TakeMoney(int coins);
  // After the pet's death: wipes the whole store, hides the pet and plays the grave, which
  // returns to the start menu.
  void RestartGame();
  // Real time since the last save ("then"); negative when the device clock was set back.
  std::chrono::duration<double> GetTimeSpan();
  // Food up by `hungerRecover` points, at most 100. The caller decides whether it may eat.
  void Eat(int hungerRecover);
  // One frame of play in a mini-game: happier, hungrier, thinner, more tired.
  void Play();

  void Awake() override;
  void Start() override;
  void Update() override;
  // Pausing saves and quits: the game never runs in the background. Neither saves a pet
  // component that has not started yet: it has loaded nothing.
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  // Game time of the last save.
  double lastSavedAt_ = 0.0;
  // The fields hold the stored pet (the start's load has run).
  bool loaded_ = false;

  // Load, then catch-up.
  void UpdateStatus();
  void LoadPet();
  void CatchUp();
  std::string GetStringTime() const;
  void UpdateDevice();

  void ReadOrCreateBirth();
  void DeathTest();
  void DecayHourly();
  void SoilIfNeeded();
  void TestSickness();
  void PushToDisplays();
  void ReactToTap();

  engine::Routine HappyAnimCo();

  TimeAway timeAway_;
};
