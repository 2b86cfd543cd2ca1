#include "scenes/PetKit.h"

#include <cmath>
#include <numbers>

#include "pet/FillBowl.h"
#include "pet/FloatingNote.h"
#include "pet/FoodFlight.h"
#include "pet/MedicineController.h"
#include "pet/PetController.h"
#include "pet/PoopController.h"
#include "pet/PriceTag.h"
#include "pet/RIPController.h"
#include "pet/RestartConfirm.h"
#include "pet/RingGauge.h"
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
constexpr int kGraveCanvasOrder = 60;
constexpr engine::Color kStone{0.30f, 0.31f, 0.34f, 0.92f};
constexpr engine::Color kWater{0.55f, 0.85f, 1.0f, 0.95f};

const char* const kHeartEmoji = "\xE2\x9D\xA4\xEF\xB8\x8F";
const char* const kGraveEmoji = "\xF0\x9F\xAA\xA6";
const char* const kPoopEmoji = "\xF0\x9F\x92\xA9";
const char* const kBowlEmoji = "\xF0\x9F\xA5\xA3";
const char* const kDropEmoji = "\xF0\x9F\x92\xA7";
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

// The grave, and its words on a card high on the screen, over the room's own canvas.
void AddDeath(engine::World& w, engine::Vec2 at) {
  engine::SceneObject& grave = w.CreateTemplate("RIP");
  art::AddLook(grave, art::Emoji(kGraveEmoji, "grave"), {2.6f, 2.6f}, kGraveOrder);
  engine::SceneObject& death = w.CreateObject("RIPController");
  death.transform().SetPosition(at);
  auto* rip = death.AddComponent<RIPController>();
  rip->RIP = grave.handle();
  engine::SceneObject& canvas = ui::AddCanvas(w, kGraveCanvasOrder, "graveCanvas");
  engine::Image& stone =
      ui::AddPanel(w, canvas, "epitaphCard", {540.0f, 700.0f}, {700.0f, 240.0f}, kStone);
  stone.raycastTarget = false;
  engine::Text& words = ui::AddLabel(w, stone.gameObject(), "epitaph", "", {0.0f, 0.0f},
                                     {680.0f, 230.0f}, ui::type::kTitle);
  words.bold = true;
  words.color = ui::palette::kInkOnDark;
  rip->epitaph = words.self();
  rip->epitaphCard = stone.gameObject().handle();
  stone.gameObject().SetActive(false);
}

// Over every other canvas of a scene, house ads excepted.
constexpr int kRestartCanvasOrder = 90;
constexpr int kNoteCanvasOrder = 80;
// The warning red, light enough for the ink to read on it at 4.5:1 and more.
constexpr engine::Color kYesRed{0.97f, 0.56f, 0.53f, 1.0f};

// The floating line of refusals and gifts, over the scene's own controls; it takes no taps.
void AddFloatingNote(engine::World& w) {
  engine::SceneObject& canvas = ui::AddCanvas(w, kNoteCanvasOrder, "noteCanvas");
  auto* note = canvas.AddComponent<FloatingNote>();
  engine::Image& backing = ui::AddPanel(w, canvas, "floatingNote", {540.0f, 960.0f},
                                        {620.0f, 100.0f}, {1.0f, 0.98f, 0.93f, 0.97f});
  backing.raycastTarget = false;
  engine::Text& line = ui::AddLabel(w, backing.gameObject(), "noteText", "", {0.0f, 0.0f},
                                    {600.0f, 90.0f}, ui::type::kBody);
  engine::Image& picture =
      ui::AddEmojiImage(w, backing.gameObject(), "notePicture", "", {250.0f, 0.0f}, {80.0f, 80.0f});
  note->picture = picture.self();
  line.bold = true;
  note->line = line.self();
  note->backing = backing.self();
  engine::Image& flyer =
      ui::AddEmojiImage(w, canvas, "foodFlight", "", {540.0f, 960.0f}, {150.0f, 150.0f});
  canvas.AddComponent<FoodFlight>()->flyer = flyer.self();
  backing.gameObject().SetActive(false);
}

// The restart key's ring: kRingDots dots on a circle, filling clockwise from the top.
constexpr int kRingDots = 24;
constexpr float kRingRadius = 120.0f;
constexpr float kRingDotSide = 38.0f;

RingGauge& AddRing(engine::World& w, engine::SceneObject& parent, engine::Vec2 center) {
  engine::SceneObject& o = ui::AddRect(w, parent, "restartRing", center, {0.0f, 0.0f});
  auto* ring = o.AddComponent<RingGauge>();
  ring->lit = ui::palette::kBad;
  ring->unlit = ui::palette::kTrack;
  for (int i = 0; i < kRingDots; ++i) {
    const float turn = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRingDots;
    // Canvas y points down: the first dot at the top, the next ones clockwise.
    const engine::Vec2 at{kRingRadius * std::sin(turn), -kRingRadius * std::cos(turn)};
    auto* dot =
        ui::AddRect(w, o, "dot", at, {kRingDotSide, kRingDotSide}).AddComponent<engine::Image>();
    dot->sprite = art::Shape(engine::SpriteShape::Circle, engine::Color::kWhite, "ringDot");
    dot->raycastTarget = false;
    ring->dots.push_back(dot->self());
  }
  return *ring;
}

// The restart key's gauge in the middle of the screen, and its question as a modal panel.
void AddRestartConfirm(engine::World& w) {
  engine::SceneObject& canvas = ui::AddCanvas(w, kRestartCanvasOrder, "restartCanvas");
  auto* confirm = canvas.AddComponent<RestartConfirm>();

  engine::Image& gauge =
      ui::AddPanel(w, canvas, "restartGauge", {540.0f, 930.0f}, {640.0f, 480.0f});
  gauge.raycastTarget = false;
  const engine::Vec2 ringAt{0.0f, -50.0f};
  confirm->ring = AddRing(w, gauge.gameObject(), ringAt).self();
  ui::AddLabel(w, gauge.gameObject(), "restartKey", "R", ringAt, {160.0f, 120.0f},
               ui::type::kHeading)
      .bold = true;
  ui::AddLabel(w, gauge.gameObject(), "restartHint", "Keep holding R to start over", {0.0f, 165.0f},
               {600.0f, 110.0f}, ui::type::kSmall);
  confirm->gauge = gauge.gameObject().handle();

  engine::SceneObject& dialog = ui::AddShade(w, canvas, "restartDialog").gameObject();
  engine::SceneObject& card =
      ui::AddPanel(w, dialog, "card", {0.0f, 0.0f}, {900.0f, 760.0f}).gameObject();
  ui::AddLabel(w, card, "question", "Give your pet up and start over?", {0.0f, -240.0f},
               {820.0f, 100.0f}, ui::type::kBody)
      .bold = true;
  ui::AddLabel(w, card, "warning", "Its coins, its accessories and the best scores go too.",
               {0.0f, -100.0f}, {820.0f, 120.0f}, ui::type::kSmall);
  const engine::Handle<RestartConfirm> asks = confirm->self();
  ui::AddButton(w, card, "RestartYes", {.emoji = "", .label = "Yes", .color = kYesRed},
                {-200.0f, 180.0f}, {340.0f, 160.0f}, [asks] {
                  if (RestartConfirm* c = asks.get()) c->Yes();
                });
  ui::AddButton(w, card, "RestartNo", {.emoji = "", .label = "No", .color = ui::palette::kGood},
                {200.0f, 180.0f}, {340.0f, 160.0f}, [asks] {
                  if (RestartConfirm* c = asks.get()) c->No();
                });
  confirm->dialog = dialog.handle();
  gauge.gameObject().SetActive(false);
  dialog.SetActive(false);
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
  AddRestartConfirm(w);
  AddFloatingNote(w);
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
  // One bowl, empty or with its water standing level with the rim and a drop splashing over
  // it: full at a glance, whatever the light.
  bowl->bowl = {.name = "bowl", .emoji = kBowlEmoji};
  bowl->bowlWater = {.name = "bowlWater", .emoji = kBowlEmoji};
  engine::SceneObject& water =
      art::AddPicture(w, &o, "water", art::Shape(engine::SpriteShape::Circle, kWater),
                      {-0.02f, 0.075f}, {0.7f, 0.18f}, kPoopOrder + 1)
          .gameObject();
  art::AddPicture(w, &water, "splash", art::Emoji(kDropEmoji), {-0.28f, 0.2f}, {0.3f, 0.3f},
                  kPoopOrder + 2);
  bowl->water = water.handle();
  return o;
}

void AddHealButton(engine::World& w, engine::SceneObject& canvas, engine::Vec2 center,
                   engine::Vec2 size) {
  auto* medicine = w.CreateObject("MedicineController").AddComponent<MedicineController>();
  const engine::Handle<MedicineController> heal = engine::HandleTo(medicine);
  engine::Button& button =
      ui::AddButton(w, canvas, "HealPet",
                    {.emoji = kPillEmoji,
                     .label = "Heal " + std::to_string(MedicineController::kHealPrice),
                     .color = ui::palette::kGood},
                    center, size, [heal] {
                      if (MedicineController* m = heal.get()) m->HealPet();
                    });
  button.gameObject().AddComponent<PriceTag>()->price = MedicineController::kHealPrice;
}
