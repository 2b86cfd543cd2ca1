#include "scenes/PetKit.h"

#include "pet/FillBowl.h"
#include "pet/MedicineController.h"
#include "pet/PetController.h"
#include "pet/PoopController.h"
#include "pet/RIPController.h"
#include "pet/TimeManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/view/Animator.h"
#include "platform/view/KeyboardTarget.h"
#include "platform/view/SpriteRenderer.h"
#include "scenes/FoodCatalogue.h"
#include "scenes/UiKit.h"
#include "scenes/WorldArt.h"

namespace {

// The room's world drawing order: background 0, accessories below the pet, poops and the bowl
// beside it, hearts and the grave above it.
constexpr int kPoopOrder = petkit::kPetSortingOrder + 2;
constexpr int kHeartOrder = 40;
constexpr int kGraveOrder = 50;

const char* const kHeartEmoji = "\xE2\x9D\xA4\xEF\xB8\x8F";
const char* const kGraveEmoji = "\xF0\x9F\xAA\xA6";
const char* const kPoopEmoji = "\xF0\x9F\x92\xA9";
const char* const kBowlEmoji = "\xF0\x9F\xA5\xA3";
const char* const kToiletEmoji = "\xF0\x9F\x9A\xBD";
const char* const kPillEmoji = "\xF0\x9F\x92\x8A";

engine::SceneObject& AddHeartTemplate(engine::World& w) {
  engine::SceneObject& heart = w.CreateTemplate("heart");
  art::AddLook(heart, art::Emoji(kHeartEmoji, "heart"), {0.7f, 0.7f}, kHeartOrder);
  return heart;
}

// The pet's moods: a calm bob at rest, a droop while hungry or ill, hops while happy, and a
// fade out and back for the toilet.
void AddPetMotions(engine::Animator& anim) {
  anim.AddMotion(
      {.parameter = "", .kind = engine::MotionKind::Bob, .amplitude = 0.05f, .period = 1.6f});
  anim.AddMotion({.parameter = "Hungry",
                  .kind = engine::MotionKind::Droop,
                  .amplitude = 0.15f,
                  .period = 0.8f});
  anim.AddMotion(
      {.parameter = "Happy", .kind = engine::MotionKind::Hop, .amplitude = 0.35f, .period = 0.5f});
  anim.AddMotion(
      {.parameter = "Fade", .kind = engine::MotionKind::Fade, .amplitude = 0.0f, .period = 1.0f});
}

void AddDeath(engine::World& w, engine::Vec2 at) {
  engine::SceneObject& grave = w.CreateTemplate("RIP");
  art::AddLook(grave, art::Emoji(kGraveEmoji, "grave"), {2.6f, 2.6f}, kGraveOrder);
  engine::SceneObject& death = w.CreateObject("RIPController");
  death.transform().SetPosition(at);
  death.AddComponent<RIPController>()->RIP = grave.handle();
}

// The one poop template of the run, kept across scene loads by the poop component.
engine::Handle<engine::SceneObject>& KeptPoopTemplate() {
  static engine::Handle<engine::SceneObject> kept;
  return kept;
}

}  // namespace

PetLife AddPetLife(engine::World& w, const PetLifeDef& def) {
  w.CreateObject("TimeManager").AddComponent<TimeManager>()->hourLength = petkit::kGameHourSeconds;

  engine::SceneObject& pet = w.CreateObject("Pet");
  pet.tag = "Pet";
  pet.transform().SetPosition(def.position);
  auto* controller = pet.AddComponent<PetController>();
  controller->hungerTicketRate = petkit::kHungerPerGameHour;
  controller->happinessTicketRate = petkit::kHappinessPerGameHour;
  controller->bathroomTicketRate = petkit::kBathroomPerGameHour;
  controller->energyTicketRate = petkit::kEnergyPerGameHour;
  // The run's one food inventory, whichever scene the pet is in.
  controller->inventory = FoodCatalogue(w).inventory;
  if (def.shown) {
    AddPetMotions(*pet.AddComponent<engine::Animator>());
    pet.AddComponent<engine::BoxCollider2D>()->size = {petkit::kPetPictureUnits,
                                                       petkit::kPetPictureUnits};
    pet.AddComponent<engine::KeyboardTarget>();
    controller->heart = AddHeartTemplate(w).handle();
    // Above the head, off to one side; a child, so it stays there as the pet grows.
    engine::SceneObject& heartPosition = w.CreateObject("heartPosition", &pet);
    heartPosition.transform().SetLocalPosition({0.45f, 0.85f});
    controller->heartPosition = heartPosition.handle();
  }

  AddDeath(w, def.position);
  return {pet, *controller};
}

PoopController& AddPoop(engine::World& w, engine::Vec2 location, engine::SceneObject& pet) {
  engine::Handle<engine::SceneObject>& kept = KeptPoopTemplate();
  if (!kept) {
    engine::SceneObject& poop = w.CreateTemplate("poop");
    poop.tag = "poop";
    art::AddLook(poop, art::Emoji(kPoopEmoji, "poop"), {0.8f, 0.8f}, kPoopOrder);
    poop.AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
    poop.AddComponent<engine::KeyboardTarget>();
    kept = poop.handle();
  }
  engine::SceneObject& at = w.CreateObject("poopLocation");
  at.transform().SetPosition(location);

  auto* poops = w.CreateObject("PoopController").AddComponent<PoopController>();
  poops->poop = kept;
  poops->poopLocation = at.handle();
  poops->theAnim = engine::HandleTo(pet.GetComponent<engine::Animator>());
  return *poops;
}

void AddToiletButton(engine::World& w, engine::SceneObject& canvas, engine::Vec2 center,
                     engine::Vec2 size) {
  ui::AddButton(w, canvas, "GoPoop",
                {.emoji = kToiletEmoji, .label = "", .color = ui::palette::kButtonCool}, center,
                size, [] {
                  if (PoopController* poops = PoopController::instance.get()) poops->GoPoop();
                });
}

engine::SceneObject& AddWaterBowl(engine::World& w, engine::Vec2 position) {
  engine::SceneObject& o = w.CreateObject("FillBowl");
  o.tag = "Bowl";
  o.transform().SetPosition(position);
  // Drawn before FillBowl is created, which takes its look from it.
  art::AddLook(o, art::Emoji(kBowlEmoji, "bowl"), {0.9f, 0.9f}, kPoopOrder);
  o.AddComponent<engine::BoxCollider2D>()->size = {0.9f, 0.9f};
  o.AddComponent<engine::KeyboardTarget>();
  auto* bowl = o.AddComponent<FillBowl>();
  bowl->bowl = {.name = "bowl", .emoji = kBowlEmoji, .tint = {0.78f, 0.76f, 0.74f, 1.0f}};
  bowl->bowlWater = {.name = "bowlWater", .emoji = kBowlEmoji, .tint = {0.62f, 0.82f, 1.0f, 1.0f}};
  return o;
}

void AddHealButton(engine::World& w, engine::SceneObject& canvas, engine::Vec2 center,
                   engine::Vec2 size) {
  auto* medicine = w.CreateObject("MedicineController").AddComponent<MedicineController>();
  const engine::Handle<MedicineController> heal = engine::HandleTo(medicine);
  ui::AddButton(w, canvas, "HealPet",
                {.emoji = kPillEmoji,
                 .label = "Heal " + std::to_string(MedicineController::kHealPrice),
                 .color = ui::palette::kGood},
                center, size, [heal] {
                  if (MedicineController* m = heal.get()) m->HealPet();
                });
}
