/*
 * Builds the animals, the accessories and the first-meeting basket out of emoji and plain shapes,
 * then hands their handles to the components that use them. Animals hang under the pet object and
 * so follow its position and scale, while accessories are objects of their own at fixed places in
 * the room. Both are hidden as they are built, so nothing of them shows until something activates
 * it. The components' lists keep the order of creation used here.
 */
#include "scenes/AnimalKit.h"

#include <string>
#include <vector>

#include "pet/ChooseAccessories.h"
#include "pet/ChoosePet.h"
#include "pet/FirstMeetBasket.h"
#include "platform/view/Image.h"
#include "platform/view/SpriteRenderer.h"
#include "scenes/WorldArt.h"

namespace {

using engine::SceneObject;
using engine::SpriteShape;
using engine::Vec2;

const char* const kDogEmoji = "\xF0\x9F\x90\x95";                               // 🐕
const char* const kPoodleEmoji = "\xF0\x9F\x90\xA9";                            // 🐩
const char* const kPuppyEmoji = "\xF0\x9F\x90\xB6";                             // 🐶
const char* const kCatEmoji = "\xF0\x9F\x90\x88";                               // 🐈
const char* const kBlackCatEmoji = "\xF0\x9F\x90\x88\xE2\x80\x8D\xE2\xAC\x9B";  // 🐈‍⬛
const char* const kKittenEmoji = "\xF0\x9F\x90\xB1";                            // 🐱
const char* const kPawsEmoji = "\xF0\x9F\x90\xBE";                              // 🐾
const char* const kBasketballEmoji = "\xF0\x9F\x8F\x80";                        // 🏀
const char* const kFootballEmoji = "\xE2\x9A\xBD";                              // ⚽
const char* const kBasketEmoji = "\xF0\x9F\xA7\xBA";                            // 🧺

constexpr int kPetOrder = 10;

struct Animal {
  const char* name;
  const char* emoji;
};
const Animal kDogs[] = {{"Dog", kDogEmoji}, {"Poodle", kPoodleEmoji}, {"Puppy", kPuppyEmoji}};
const Animal kCats[] = {
    {"Cat", kCatEmoji}, {"Black Cat", kBlackCatEmoji}, {"Kitten", kKittenEmoji}};

// Puts one picture under `parent`, with `at` measured from that parent, and returns the new object
// rather than its renderer, so that a caller can tag or hide it.
SceneObject& AddPart(engine::World& w, SceneObject& parent, const char* name, Vec2 at,
                     engine::Sprite sprite, Vec2 size, int order) {
  return art::AddPicture(w, &parent, name, std::move(sprite), at, size, order).gameObject();
}

// Takes exactly three animals: a table of another length does not compile. The handles come back
// in table order. All three animals share the pet's origin and one sorting order, so two active at
// once would overlap.
std::vector<engine::Handle<SceneObject>> AddAnimals(engine::World& w, SceneObject& pet,
                                                    const Animal (&animals)[3], const char* kind,
                                                    float side) {
  std::vector<engine::Handle<SceneObject>> handles;
  for (const Animal& a : animals) {
    SceneObject& o =
        AddPart(w, pet, a.name, {0.0f, 0.0f}, art::Emoji(a.emoji), {side, side}, kPetOrder);
    o.tag = kind;
    o.SetActive(false);
    handles.push_back(o.handle());
  }
  return handles;
}

constexpr engine::Color kRed{0.90f, 0.30f, 0.28f, 1.0f};
constexpr engine::Color kBlue{0.30f, 0.55f, 0.92f, 1.0f};
constexpr engine::Color kGreen{0.35f, 0.75f, 0.40f, 1.0f};
constexpr engine::Color kYellow{0.98f, 0.85f, 0.30f, 1.0f};
constexpr engine::Color kPurple{0.62f, 0.45f, 0.85f, 1.0f};
constexpr engine::Color kBrown{0.66f, 0.46f, 0.30f, 1.0f};
constexpr engine::Color kCushion{1.0f, 0.96f, 0.88f, 1.0f};
constexpr engine::Color kFood{0.72f, 0.45f, 0.25f, 1.0f};

// A food bowl: a coloured body with the kibble showing over its rim; the cat designs carry
// paw prints.
void DrawBowl(engine::World& w, SceneObject& o, engine::Color color, bool forCats, int order) {
  // The kibble reaches from 0.03 to 0.25 and the body's top edge is at 0.15. With the body drawn
  // one order higher, 0.10 of food shows above the rim.
  AddPart(w, o, "kibble", {0.0f, 0.14f}, art::Shape(SpriteShape::Circle, kFood), {0.62f, 0.22f},
          order);
  AddPart(w, o, "body", {0.0f, 0.0f}, art::Shape(SpriteShape::RoundedRect, color), {0.8f, 0.3f},
          order + 1);
  if (forCats)
    AddPart(w, o, "paws", {0.0f, 0.0f}, art::Emoji(kPawsEmoji), {0.24f, 0.24f}, order + 2);
}

// A cat's soft toy ball in its colour, with a shine.
void DrawCatBall(engine::World& w, SceneObject& o, engine::Color color, int order) {
  AddPart(w, o, "ball", {0.0f, 0.0f}, art::Shape(SpriteShape::Circle, color), {0.42f, 0.42f},
          order);
  // The shine's far edge lies about 0.17 from the ball's centre, within the radius of 0.21, so it
  // stays inside the outline.
  AddPart(w, o, "shine", {-0.08f, 0.08f}, art::Shape(SpriteShape::Circle, {1.0f, 1.0f, 1.0f, 0.7f}),
          {0.12f, 0.12f}, order + 1);
}

// A cricket ball: red leather with a pale seam.
void DrawCricketBall(engine::World& w, SceneObject& o, int order) {
  AddPart(w, o, "leather", {0.0f, 0.0f},
          art::Shape(SpriteShape::Circle, {0.75f, 0.12f, 0.12f, 1.0f}), {0.42f, 0.42f}, order);
  AddPart(w, o, "seam", {0.0f, 0.0f}, art::Shape(SpriteShape::Rect, {0.98f, 0.92f, 0.85f, 1.0f}),
          {0.05f, 0.40f}, order + 1);
}

// An oval cushion bed in its colour.
void DrawBed(engine::World& w, SceneObject& o, engine::Color color, int order) {
  // The cushion sits 0.08 above the rim's centre, which leaves a wide strip of rim in front, about
  // 0.25, and a narrow one behind, about 0.09.
  AddPart(w, o, "rim", {0.0f, 0.0f}, art::Shape(SpriteShape::Circle, color), {1.9f, 0.75f}, order);
  AddPart(w, o, "cushion", {0.0f, 0.08f}, art::Shape(SpriteShape::Circle, kCushion), {1.45f, 0.42f},
          order + 1);
}

}  // namespace

ChoosePet& AddAdoptedAnimal(engine::World& w, SceneObject& pet, SceneObject* loadingScreen,
                            float side) {
  auto* choose = w.CreateObject("ChoosePet").AddComponent<ChoosePet>();
  choose->pets = AddAnimals(w, pet, kDogs, "PetKind", side);
  choose->cats = AddAnimals(w, pet, kCats, "CatKind", side);
  if (loadingScreen)
    choose->loadingScreen = engine::HandleTo(loadingScreen->GetComponent<engine::Image>());
  return *choose;
}

ChooseAccessories& AddAccessories(engine::World& w, const AccessoryPlaces& places) {
  auto* accessories = w.CreateObject("ChooseAccessories").AddComponent<ChooseAccessories>();
  // Makes an empty object named and tagged alike, records its handle and returns it, so each call
  // below draws straight into a new slot. The index of a slot is therefore the order of these
  // calls.
  const auto add = [&](const char* tag, Vec2 at) -> SceneObject& {
    SceneObject& o = w.CreateObject(tag);
    o.tag = tag;
    o.transform().SetPosition(at);
    accessories->petAccessories.push_back(o.handle());
    return o;
  };
  const int front = places.frontOrder;
  // In the shop's numbering of each kind.
  DrawBowl(w, add("Bowl Red", places.bowl), kRed, false, front);
  DrawBowl(w, add("Bowl Blue", places.bowl), kBlue, false, front);
  DrawBowl(w, add("Bowl Green", places.bowl), kGreen, false, front);
  DrawBowl(w, add("Bowl Cat Blue", places.bowl), kBlue, true, front);
  DrawBowl(w, add("Bowl Cat Red", places.bowl), kRed, true, front);
  DrawBowl(w, add("Bowl Cat Green", places.bowl), kGreen, true, front);
  // The bowls took slots 0 to 5; the balls take 6 to 11 and the beds 12 to 14. A design inserted
  // in between would shift the index of those after it.
  DrawCricketBall(w, add("Cricket Ball", places.ball), front);
  AddPart(w, add("Basket Ball", places.ball), "ball", {0.0f, 0.0f}, art::Emoji(kBasketballEmoji),
          {0.55f, 0.55f}, front);
  AddPart(w, add("Football", places.ball), "ball", {0.0f, 0.0f}, art::Emoji(kFootballEmoji),
          {0.55f, 0.55f}, front);
  DrawCatBall(w, add("Ball Cat Blue", places.ball), kBlue, front);
  DrawCatBall(w, add("Ball Cat Red", places.ball), kRed, front);
  DrawCatBall(w, add("Ball Cat yellow", places.ball), kYellow, front);
  DrawBed(w, add("Bed", places.bed), kBrown, places.bedOrder);
  DrawBed(w, add("Bed Purple", places.bed), kPurple, places.bedOrder);
  DrawBed(w, add("Bed Red", places.bed), kRed, places.bedOrder);
  // The designs of a kind stand on the same spot, so they are hidden together once the list is
  // complete; a design added after this loop would stay visible.
  for (const auto& slot : accessories->petAccessories) slot->SetActive(false);
  return *accessories;
}

FirstMeetBasket& AddFirstMeetBasket(engine::World& w, Vec2 petPosition, int order) {
  SceneObject& basket = w.CreateTemplate("basket");
  basket.tag = "Basket";
  // Under a parent at the pet's position, the 2.3-unit picture reaches from 1.7 below that point
  // to 0.6 above it.
  basket.transform().SetLocalPosition({0.0f, -0.55f});
  art::AddLook(basket, art::Emoji(kBasketEmoji, "basket"), {2.3f, 2.3f}, order);
  SceneObject& o = w.CreateObject("FirstMeetBasket");
  o.transform().SetPosition(petPosition);
  auto* meeting = o.AddComponent<FirstMeetBasket>();
  meeting->basket = basket.handle();
  return *meeting;
}
