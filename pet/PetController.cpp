#include "pet/PetController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "kit/PlaySound.h"
#include "kit/SceneSounds.h"
#include "pet/DateStamp.h"
#include "pet/FillBowl.h"
#include "pet/FirstMeetBasket.h"
#include "pet/FriendlyHeartsController.h"
#include "pet/LightController.h"
#include "pet/MoneyUIController.h"
#include "pet/PetUIController.h"
#include "pet/PoopController.h"
#include "pet/RIPController.h"
#include "pet/TapQuery.h"
#include "pet/TimeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/services/Clock.h"
#include "platform/store/Prefs.h"

using engine::Prefs;

namespace {

constexpr std::string_view kRoomScene = "Main Scene";
constexpr std::string_view kGoodHealth = "Boa";
constexpr std::string_view kBadHealth = "Ruim";

// The pet soils the room at this bathroom level or below, and then loses this much happiness.
constexpr float kSoilHappinessLoss = 50.0f;
constexpr float kHungryBelow = 25.0f;
// Sick at these levels or beyond.
constexpr float kSickNeed = 1.0f;
constexpr float kSickThin = 1.0f;
constexpr float kSickFat = 50.0f;
// Days on the sick record (the last sick day counting as day 1) at which the pet dies.
constexpr int kDeathDay = 5;

// Change per real hour away.
constexpr double kHungerPerHourAway = -4.5;
constexpr double kHappinessDivisorAway = -5.0;
constexpr double kBathroomPerHourAway = 8.0;
constexpr double kEnergyPerHourAway = 10.0;
// Time away after which the water bowl is dry.
constexpr double kBowlDriesHours = 1.0;

// Size by age: base + 0.1 per day, up to a cap, per kind.
constexpr double kSizePerDay = 0.1;
constexpr double kPetSizeBase = 1.3, kPetSizeCap = 1.9;
constexpr double kCatSizeBase = 1.6, kCatSizeCap = 2.2;
// Ages from which the pet adds one, then a second, half heart of friendship.
constexpr int kFirstHeartAge = 5;
constexpr int kSecondHeartAge = 10;

constexpr double kSaveEverySeconds = 1.0;

// Per second of play.
constexpr float kPlayHappiness = 0.6f;
constexpr float kPlayHunger = 0.2f;
constexpr float kPlayWeigth = 0.005f;
constexpr float kPlayEnergy = 0.1f;
constexpr float kLightestWeigth = 1.0f;

constexpr float kFull = 100.0f;
constexpr int kFullBathroom = 100;

// `value` rounded toward zero into the int range, its ends standing for anything beyond.
int SaturatedInt(double value) {
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

bool IsPetKind() { return Prefs::HasKey("PetSelected"); }

// A stored value, or its default written to the store at once.
float LoadFloat(std::string_view key, float fallback) {
  if (Prefs::HasKey(key)) return Prefs::GetFloat(key, fallback);
  Prefs::SetFloat(key, fallback);
  return fallback;
}
int LoadInt(std::string_view key, int fallback) {
  if (Prefs::HasKey(key)) return Prefs::GetInt(key, fallback);
  Prefs::SetInt(key, fallback);
  return fallback;
}
std::string LoadText(std::string_view key, std::string_view fallback) {
  if (Prefs::HasKey(key)) return Prefs::GetString(key, fallback);
  Prefs::SetString(key, fallback);
  return std::string(fallback);
}

std::string TodayText() { return FormatStamp(Midnight(engine::Clock::Now())); }

// A stored date that does not read back: one line naming the key and what it held.
void LogUnreadable(std::string_view key, std::string_view text, std::string_view fallback) {
  engine::Log::Error("pet: unreadable \"" + std::string(key) + "\" value \"" + std::string(text) +
                     "\", " + std::string(fallback));
}

}  // namespace

void PetController::Awake() { instance = self(); }

void PetController::Start() {
  if (engine::ActiveScene().name == kRoomScene) ReadOrCreateBirth();
  DeathTest();
  theAnim = engine::HandleTo(GetComponent<engine::Animator>());
  UpdateStatus();
  // The caught-up pet is saved in this frame: "then" is already stamped, so a crash before the
  // next save would otherwise lose the time away.
  SavePet();
  // Beside its grave the displays show the pet that died, not the defaults loaded after it;
  // the hidden pet pushes nothing to them from now on.
  const auto& dead = RIPController::departed;
  const bool mourned = dead && RIPController::Mourning();
  if (PetUIController* panel = PetUIController::instance.get()) {
    if (mourned) {
      panel->UpdateImages(dead->hunger, dead->happiness, dead->bathroom, dead->energy);
      panel->UpdateWeigth(dead->weigth, dead->days, std::string(kBadHealth), dead->name);
    } else {
      panel->UpdateWeigth(_weigth, _age, _health, _name);
    }
  }
  MoneyUIController* coins = MoneyUIController::instance.get();
  if (coins && mourned) coins->UpdateMoney(dead->money);
  // A pet that has just died is hidden: its routines could not run.
  if (gameObject().activeInHierarchy()) StartRoutine(HappyAnimCo());
}

// --- Loading and saving -------------------------------------------------------------------

void PetController::UpdateStatus() {
  LoadPet();
  loaded_ = true;
  CatchUp();
}

void PetController::LoadPet() {
  _hunger = LoadFloat("_hunger", 60.0f);
  _happiness = LoadFloat("_happiness", 60.0f);
  _bathroom = LoadInt("_bathroom", 100);
  _energy = LoadFloat("_energy", 100.0f);
  money = LoadInt("_money", 250);
  _weigth = LoadFloat("_weigth", IsPetKind() ? 4.0f : 2.0f);
  _age = LoadInt("_age", 1);
  _health = LoadText("_health", kGoodHealth);
  _name = LoadText("_name", "Buba");
  if (!Prefs::HasKey("then")) UpdateDevice();
}

void PetController::SavePet() {
  lastSavedAt_ = engine::Time::now();
  UpdateDevice();
  Prefs::SetFloat("_hunger", _hunger);
  Prefs::SetFloat("_happiness", _happiness);
  Prefs::SetInt("_bathroom", _bathroom);
  Prefs::SetFloat("_energy", _energy);
  Prefs::SetFloat("_weigth", _weigth);
  Prefs::SetInt("_age", _age);
  Prefs::SetString("_health", _health);
  Prefs::SetString("_name", _name);
  UpdateMoney();
}

void PetController::UpdateMoney() { Prefs::SetInt("_money", money); }

void PetController::AddMoney(int coins) {
  money = SaturatedInt(static_cast<double>(money) + static_cast<double>(coins));
  UpdateMoney();
}

void PetController::TakeMoney(int coins) {
  money = SaturatedInt(static_cast<double>(money) - static_cast<double>(coins));
  UpdateMoney();
}

std::string PetController::GetStringTime() const { return FormatStamp(engine::Clock::Now()); }

void PetController::UpdateDevice() { Prefs::SetString("then", GetStringTime()); }

void PetController::OnAppPause(bool paused) {
  // A pet component that has not started has loaded nothing: saving it would write an empty
  // pet over the real one. (A dead pet is hidden, and hidden objects get neither moment.)
  if (!paused || !started()) return;
  SavePet();
  engine::Quit();
}

void PetController::OnAppQuit() {
  if (!started()) return;
  SavePet();
  engine::Quit();
}

void PetController::RestartGame() {
  // At a start the death comes before the load: the store still knows the pet then.
  const bool loaded = loaded_;
  RIPController::departed =
      RIPController::Departed{.name = loaded ? _name : Prefs::GetString("_name"),
                              .days = loaded ? _age : Prefs::GetInt("_age"),
                              .weigth = loaded ? _weigth : Prefs::GetFloat("_weigth"),
                              .hunger = loaded ? _hunger : Prefs::GetFloat("_hunger"),
                              .happiness = loaded ? _happiness : Prefs::GetFloat("_happiness"),
                              .bathroom = loaded ? _bathroom : Prefs::GetInt("_bathroom"),
                              .energy = loaded ? _energy : Prefs::GetFloat("_energy"),
                              .money = loaded ? money : Prefs::GetInt("_money")};
  Prefs::DeleteAll();
  gameObject().SetActive(false);
  if (RIPController* rip = RIPController::instance.get()) {
    rip->StartRoutine(rip->RIPAnimationCo());
  } else {
    // Without a grave the game would stay on a hidden pet for good.
    engine::Log::Error("pet: no RIPController in this scene, going straight to the start menu");
    engine::LoadScene("Start Menu");
  }
}

// --- Time away ----------------------------------------------------------------------------

std::chrono::duration<double> PetController::GetTimeSpan() {
  if (!Prefs::HasKey("then")) return std::chrono::duration<double>(0.0);
  const std::string then = Prefs::GetString("then");
  const std::optional<engine::LocalDateTime> savedAt = ParseStamp(then);
  if (!savedAt) {
    LogUnreadable("then", then, "counting no time away");
    UpdateDevice();
    return std::chrono::duration<double>(0.0);
  }
  return std::chrono::duration<double>(engine::SecondsBetween(*savedAt, engine::Clock::Now()));
}

void PetController::ReadOrCreateBirth() {
  if (Prefs::HasKey("birth")) {
    birth = Prefs::GetString("birth");
    if (ParseStamp(birth)) return;
    LogUnreadable("birth", birth, "counting the pet as adopted today");
  } else if (FirstMeetBasket* basket = FirstMeetBasket::instance.get()) {
    basket->BasketAnimation();
  }
  birth = TodayText();
  Prefs::SetString("birth", birth);
}

void PetController::DeathTest() {
  if (!Prefs::HasKey("sick")) return;
  sick = Prefs::GetString("sick");
  const std::optional<engine::LocalDateTime> sickDay = ParseStamp(sick);
  if (!sickDay) {
    LogUnreadable("sick", sick, "counting no illness on record");
    Prefs::DeleteKey("sick");
    sick.clear();
    return;
  }
  if (WholeDaysBetween(*sickDay, engine::Clock::Now()) + 1 >= kDeathDay) RestartGame();
}

void PetController::CatchUp() {
  const double hours = std::chrono::duration<double, std::ratio<3600>>(GetTimeSpan()).count();
  timeAway_.hours = hours;
  timeAway_.before = {_hunger, _happiness, _bathroom, _energy};

  const float happinessBefore = _happiness;
  _hunger += static_cast<float>(hours * kHungerPerHourAway);
  if (_hunger < 0.0f) _hunger = 0.0f;
  _happiness += static_cast<float>((hours / kHappinessDivisorAway) * (kFull - _hunger));
  if (_happiness < 0.0f) _happiness = 0.0f;
  // In double and then held within the int range: a crafted save must not wrap round.
  _bathroom = SaturatedInt(_bathroom - std::trunc(hours * kBathroomPerHourAway));
  if (_bathroom < 0) _bathroom = 0;
  if (hours < 0.0) {
    // The device clock set back gives time that never passed: the needs rise as the rates say,
    // but only to full, and a pet never comes back from it unhappier (so never ill).
    _hunger = std::min(_hunger, kFull);
    _happiness = std::max(happinessBefore, std::min(_happiness, kFull));
    _bathroom = std::min(_bathroom, kFullBathroom);
  }

  if (!birth.empty()) {
    // The date was checked when it was read.
    const engine::LocalDateTime born = *ParseStamp(birth);
    _age = WholeDaysBetween(born, engine::Clock::Now()) + 1;
    if (FriendlyHeartsController* hearts = FriendlyHeartsController::instance.get();
        hearts && _age >= kFirstHeartAge) {
      hearts->heartsNumber += 1;
      hearts->RefreshHearts();
      if (_age >= kSecondHeartAge) {
        hearts->heartsNumber += 1;
        hearts->RefreshHearts();
      }
    }
    const bool petKind = IsPetKind();
    const float size =
        static_cast<float>(std::min(_age * kSizePerDay + (petKind ? kPetSizeBase : kCatSizeBase),
                                    petKind ? kPetSizeCap : kCatSizeCap));
    transform().SetLocalScale({size, size});
  }

  if (FillBowl* bowl = FillBowl::instance.get(); bowl && hours >= kBowlDriesHours)
    bowl->EmptyBowl();

  if (LightController* lamp = LightController::instance.get()) {
    // A lit lamp keeps the pet awake, a dark room lets it rest.
    const engine::Toggle* toggle = lamp->toggleLight.get();
    if (toggle && toggle->isOn()) {
      _energy -= static_cast<float>(hours * kEnergyPerHourAway);
      if (_energy < 0.0f) _energy = 0.0f;
    } else {
      _energy += static_cast<float>(hours * kEnergyPerHourAway);
      if (_energy > kFull) _energy = kFull;
    }
    // A clock set back runs this backwards, past the bound the lamp does not guard: keep the
    // energy within 0..100 then. Forwards each lamp guards its own bound only, so a pet left a
    // little below 0 by the hourly decay climbs back from there in the dark.
    if (hours < 0.0) _energy = std::clamp(_energy, 0.0f, kFull);
  }

  timeAway_.after = {_hunger, _happiness, _bathroom, _energy};
  UpdateDevice();
}

int PetController::DaysLeftToHeal() const {
  const std::optional<engine::LocalDateTime> sickDay = ParseStamp(sick);
  if (!sickDay) return 0;
  return std::max(kDeathDay - 1 - WholeDaysBetween(*sickDay, engine::Clock::Now()), 0);
}

// --- Frame by frame -----------------------------------------------------------------------

void PetController::Update() {
  const bool hourTicked = TimeManager::gameHourTimer < 0.0f;
  DecayHourly();
  SoilIfNeeded();
  hungry = _hunger < kHungryBelow;
  TestSickness();
  PushToDisplays();
  ReactToTap();
  if (_health == kBadHealth) hungry = true;
  if (engine::Animator* anim = theAnim.get()) {
    anim->SetBool("Hungry", hungry);
    anim->SetBool("Happy", happyAnim);
  }
  // The needs change a little every frame in the mini-games: saved once a second, and at every
  // game hour, a crash loses at most a second of them (care actions save at once).
  if (gameObject().activeInHierarchy() &&
      (hourTicked || engine::Time::now() - lastSavedAt_ >= kSaveEverySeconds)) {
    SavePet();
  }
}

void PetController::DecayHourly() {
  if (TimeManager::gameHourTimer >= 0.0f) return;
  if (_hunger > 0.0f) _hunger -= static_cast<float>(hungerTicketRate);
  if (_happiness > 0.0f) _happiness -= static_cast<float>(happinessTicketRate);
  if (_bathroom >= 1) _bathroom -= bathroomTicketRate;
  if (_energy > 0.0f) _energy -= static_cast<float>(energyTicketRate);
}

void PetController::SoilIfNeeded() {
  if (_bathroom > kSoilBathroom) return;
  // Away from the room the poop is only put on record; the room shows it when entered.
  if (PoopController* poops = PoopController::instance.get()) poops->SpawnPoop();
  Prefs::SetInt("Poop", 1);
  _bathroom = 100;
  _happiness = std::max(_happiness - kSoilHappinessLoss, 0.0f);
  SavePet();
}

void PetController::TestSickness() {
  if (_hunger > kSickNeed && _happiness > kSickNeed && _weigth > kSickThin && _weigth < kSickFat) {
    return;
  }
  _health = kBadHealth;
  const engine::LocalDateTime today = Midnight(engine::Clock::Now());
  // The record keeps the last day the pet was found ill: a clock set back must not date the
  // illness earlier, which would shorten the days left to heal it.
  if (const std::optional<engine::LocalDateTime> recorded = ParseStamp(sick);
      recorded && today < *recorded) {
    return;
  }
  sick = FormatStamp(today);
  // Written only when it changes: the store would otherwise commit every frame.
  if (Prefs::GetString("sick") != sick) Prefs::SetString("sick", sick);
}

void PetController::PushToDisplays() {
  if (PetUIController* panel = PetUIController::instance.get()) {
    panel->UpdateImages(_hunger, _happiness, _bathroom, _energy);
    panel->UpdateWeigth(_weigth, _age, _health, _name);
  }
  if (MoneyUIController* coins = MoneyUIController::instance.get()) coins->UpdateMoney(money);
}

void PetController::ReactToTap() {
  engine::Collider* hit = TappedCollider();
  const engine::SceneObject* tmpl = heart.get();
  if (!hit || !tmpl || !hit->gameObject().CompareTag("Pet")) return;
  PlaySound(RoomSounds::kCheered);
  const engine::SceneObject* at = heartPosition.get();
  const engine::Transform& place = at ? at->transform() : transform();
  engine::SceneObject& shown = engine::Instantiate(*tmpl, place.position(), place.rotation());
  _happiness = std::min(_happiness + 1.0f, kFull);
  engine::Destroy(shown, 1.0f);
  SavePet();
}

// The content pet's happy moments in the room:
//   happy and healthy → 5..9 s → "Happy" on, happy sound → 2 s → off → 5..9 s → test again
//   otherwise         → 2 s → test again
engine::Routine PetController::HappyAnimCo() {
  if (engine::ActiveScene().name != kRoomScene) co_return;
  for (;;) {
    if (_happiness >= 80.0f && _health == kGoodHealth) {
      co_await engine::Wait(engine::Random::Range(5, 10));
      happyAnim = true;
      PlaySound(IsPetKind() ? RoomSounds::kDogHappy : RoomSounds::kCatHappy);
      co_await engine::Wait(2.0);
      happyAnim = false;
      co_await engine::Wait(engine::Random::Range(5, 10));
    } else {
      co_await engine::Wait(2.0);
    }
  }
}

// --- Care ---------------------------------------------------------------------------------

void PetController::Eat(int hungerRecover) {
  _hunger = std::min(_hunger + static_cast<float>(hungerRecover), kFull);
}

void PetController::Play() {
  const float dt = engine::Time::delta();
  _happiness = std::min(_happiness + dt * kPlayHappiness, kFull);
  _hunger -= dt * kPlayHunger;
  if (_hunger <= 0.0f) _hunger = 0.0f;
  _weigth = std::max(_weigth - dt * kPlayWeigth, kLightestWeigth);
  _energy -= dt * kPlayEnergy;
  if (_energy <= 0.0f) _energy = 0.0f;
}
