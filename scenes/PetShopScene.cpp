/*
 * Builds the shop from one table of designs. Each row becomes an object in the world with a
 * collider to tap, a caption on the canvas, and a sprite stored in the OpenBuyMenu component.
 * Positions are written in canvas pixels and turned into world units for the objects, so that
 * shelves and captions line up. The purchase menu is built once, hidden, and its widgets are
 * handed to the same component, which therefore has to exist before the shelves and the menu are
 * made.
 */
#include "scenes/PetShopScene.h"

#include <string>

#include "platform/physics/BoxCollider2D.h"
#include "platform/view/KeyboardTarget.h"
#include "platform/view/SpriteRenderer.h"
#include "scenes/ShopSceneKit.h"
#include "scenes/UiKit.h"
#include "scenes/WorldArt.h"
#include "shop/OpenBuyMenu.h"

namespace {

using engine::Color;
using engine::Sprite;
using engine::Vec2;

const char* const kShopEmoji = "\xF0\x9F\x8E\x81";
const char* const kBowlEmoji = "\xF0\x9F\x8D\x9A";
const char* const kFootballEmoji = "\xE2\x9A\xBD";
const char* const kCricketEmoji = "\xF0\x9F\x8F\x8F";
const char* const kBasketEmoji = "\xF0\x9F\x8F\x80";
const char* const kCatBallEmoji = "\xE2\x9A\xAA";
const char* const kBedEmoji = "\xF0\x9F\xA7\xBA";
const char* const kPawsEmoji = "\xF0\x9F\x90\xBE";
const char* const kCloseEmoji = "\xE2\x9C\x96\xEF\xB8\x8F";

constexpr Color kShopLilac{0.93f, 0.90f, 0.98f, 1.0f};
// The tints let one emoji serve several designs: the six bowls share kBowlEmoji and differ by
// colour, and by the paws on the cat ones.
constexpr Color kRed{1.0f, 0.55f, 0.55f, 1.0f};
constexpr Color kBlue{0.55f, 0.72f, 1.0f, 1.0f};
constexpr Color kGreen{0.60f, 0.92f, 0.60f, 1.0f};
constexpr Color kYellow{1.0f, 0.93f, 0.45f, 1.0f};
constexpr Color kPurple{0.80f, 0.62f, 1.0f, 1.0f};
constexpr Color kMenuCard{1.0f, 0.97f, 0.90f, 1.0f};

// The world as the canvas sees it: a camera of size 5 at the origin shows 10 units over the
// canvas's 1920 pixels.
constexpr float kPixelsPerUnit = 192.0f;
// The canvas centre (540, 960) maps to the world origin. Canvas y grows downwards and world y
// upwards, so the y subtraction is the other way round. The red bowl at (230, 505) lands at about
// (-1.61, 2.37).
Vec2 WorldAt(Vec2 canvasPx) {
  return {(canvasPx.x - 540.0f) / kPixelsPerUnit, (960.0f - canvasPx.y) / kPixelsPerUnit};
}

// The shelves, canvas pixels: three columns, a heading over each kind.
constexpr float kColumns[] = {230.0f, 540.0f, 850.0f};
constexpr float kTileSide = 160.0f;
constexpr float kBedTileSide = 200.0f;

// One accessory as data. The rows of kDesigns are filled by position, so a change to the order of
// these fields must be made in the table too.
struct Design {
  // Used as the object's name, its tag and its sprite's name, and as the start of the caption
  // label's name.
  const char* tag;
  const char* caption;
  // Which Sprite member of OpenBuyMenu receives this design's picture; a pointer to member lets
  // one loop fill them all.
  Sprite OpenBuyMenu::*field;
  const char* emoji;
  Color tint;
  bool forCats;
  // Shelf row, top first.
  int row;
  // Index into kColumns, 0 to 2 from the left, as row is an index into kRowY, 0 to 4; neither is
  // range-checked.
  int column;
};

// Tags go onto the objects exactly as spelled, including the small y of "Ball Cat yellow". Each
// row needs its own field, or a later design would overwrite an earlier one's picture.
const Design kDesigns[] = {
    {"Bowl Red", "Red", &OpenBuyMenu::bowlRed, kBowlEmoji, kRed, false, 0, 0},
    {"Bowl Blue", "Blue", &OpenBuyMenu::bowlBlue, kBowlEmoji, kBlue, false, 0, 1},
    {"Bowl Green", "Green", &OpenBuyMenu::bowlGreen, kBowlEmoji, kGreen, false, 0, 2},
    {"Bowl Cat Blue", "Cat blue", &OpenBuyMenu::bowlCatBlue, kBowlEmoji, kBlue, true, 1, 0},
    {"Bowl Cat Red", "Cat red", &OpenBuyMenu::bowlCatRed, kBowlEmoji, kRed, true, 1, 1},
    {"Bowl Cat Green", "Cat green", &OpenBuyMenu::bowlCatGreen, kBowlEmoji, kGreen, true, 1, 2},
    {"Cricket Ball", "Cricket", &OpenBuyMenu::cricketBall, kCricketEmoji, Color::kWhite, false, 2,
     0},
    {"Basket Ball", "Basket", &OpenBuyMenu::basketBall, kBasketEmoji, Color::kWhite, false, 2, 1},
    {"Football", "Football", &OpenBuyMenu::football, kFootballEmoji, Color::kWhite, false, 2, 2},
    {"Ball Cat Blue", "Cat blue", &OpenBuyMenu::ballCatBlue, kCatBallEmoji, kBlue, true, 3, 0},
    {"Ball Cat Red", "Cat red", &OpenBuyMenu::ballCatRed, kCatBallEmoji, kRed, true, 3, 1},
    {"Ball Cat yellow", "Cat yellow", &OpenBuyMenu::ballCatYellow, kCatBallEmoji, kYellow, true, 3,
     2},
    {"Bed", "Cosy", &OpenBuyMenu::bed, kBedEmoji, Color::kWhite, false, 4, 0},
    {"Bed Purple", "Purple", &OpenBuyMenu::bedPurple, kBedEmoji, kPurple, false, 4, 1},
    {"Bed Red", "Red", &OpenBuyMenu::bedRed, kBedEmoji, kRed, false, 4, 2},
};

// Heights of the shelf rows and of the headings over the kinds, canvas pixels.
constexpr float kRowY[] = {505.0f, 715.0f, 1025.0f, 1235.0f, 1565.0f};
struct Heading {
  const char* text;
  float y;
};
// The amounts are fixed text, not read from the shop component. The text also serves as the
// label's object name.
constexpr Heading kHeadings[] = {
    {"Bowls  500$", 372.0f}, {"Balls  250$", 895.0f}, {"Beds  1000$", 1415.0f}};

// Both the shelf and the shop component take their sprite from here, so the two pictures cannot
// drift apart.
Sprite PictureOf(const Design& d) {
  return {.name = d.tag, .emoji = d.emoji, .shape = engine::SpriteShape::None, .tint = d.tint};
}

// An accessory on its shelf tile, tapped through its collider (the whole tile).
void AddAccessory(engine::World& w, engine::SceneObject& canvas, OpenBuyMenu& shop,
                  const Design& d) {
  // Beds are recognised by their shelf row alone, so moving them to another row means changing
  // this test as well.
  const bool isBed = d.row == 4;
  // World units: 160 / 192 is about 0.83 for a bowl or ball, 200 / 192 about 1.04 for a bed.
  const float side = (isBed ? kBedTileSide : kTileSide) / kPixelsPerUnit;
  const Vec2 px{kColumns[d.column], kRowY[d.row]};

  engine::SceneObject& o = w.CreateObject(d.tag);
  o.tag = d.tag;
  o.transform().SetPosition(WorldAt(px));
  o.AddComponent<engine::BoxCollider2D>()->size = {side, side};
  o.AddComponent<engine::KeyboardTarget>();
  art::AddLook(o, PictureOf(d), {side * 0.78f, side * 0.78f}, 2);
  // A child of the accessory, so it needs no position of its own. Order 0 keeps it behind the
  // picture at 2 and the paws at 3.
  engine::SceneObject& tile = w.CreateObject("tile", &o);
  art::AddLook(tile, {.name = "tile", .emoji = "", .shape = engine::SpriteShape::RoundedRect},
               {side * 1.05f, side * 1.05f}, 0)
      .color = {1.0f, 1.0f, 1.0f, 0.85f};
  if (d.forCats) {
    engine::SceneObject& paws = w.CreateObject("paws", &o);
    // Towards the upper right corner: the badge reaches 0.36 + 0.15 = 0.51 of a side from the
    // centre, just inside the tile's 0.525.
    paws.transform().SetLocalPosition({side * 0.36f, side * 0.36f});
    art::AddLook(paws, {.name = "paws", .emoji = kPawsEmoji}, {side * 0.3f, side * 0.3f}, 3);
  }
  // Half a tile plus 22 pixels, added because canvas y grows downwards: the red bowl's caption is
  // centred at 505 + 80 + 22 = 607.
  const float below = (isBed ? kBedTileSide : kTileSide) * 0.5f + 22.0f;
  ui::AddLabel(w, canvas, std::string(d.tag) + " caption", d.caption, {px.x, px.y + below},
               {300.0f, 56.0f}, ui::type::kSmall);
  shop.*d.field = PictureOf(d);
}

// The purchase menu over a shade: the picture, the price, buy and close.
void AddBuyMenu(engine::World& w, engine::SceneObject& canvas, OpenBuyMenu& shop) {
  engine::Image& shade = ui::AddShade(w, canvas, "buyMenu");
  // The shade's own object is the menu's root, with the card below it, so one SetActive covers the
  // whole menu.
  engine::SceneObject& menu = shade.gameObject();
  engine::SceneObject& card =
      ui::AddPanel(w, menu, "card", {0.0f, 0.0f}, {800.0f, 960.0f}, kMenuCard).gameObject();
  ui::AddLabel(w, card, "question", "A gift for your pet?", {0.0f, -380.0f}, {560.0f, 80.0f});
  // Picture and price start empty, since they depend on the accessory; the shop gets handles to
  // both below.
  engine::Image& picture =
      ui::AddEmojiImage(w, card, "itemMenuImage", "", {0.0f, -130.0f}, {340.0f, 340.0f});
  engine::Text& price =
      ui::AddLabel(w, card, "priceText", "", {0.0f, 130.0f}, {600.0f, 120.0f}, ui::type::kTitle);
  price.bold = true;
  // No action is passed here, unlike for the close button; the shop component receives the button
  // itself.
  engine::Button& buy = ui::AddButton(w, card, "buyButton",
                                      {.emoji = "", .label = "Buy", .color = ui::palette::kGood},
                                      {0.0f, 330.0f}, {560.0f, 160.0f});
  // The action captures handles rather than references and checks each before use, so it does
  // nothing to an object that has gone. The menu is hidden first, then the shop is told.
  ui::AddButton(w, card, "DisableMenu",
                {.emoji = kCloseEmoji, .label = "", .color = ui::palette::kBad}, {300.0f, -380.0f},
                {140.0f, 140.0f},
                [menu = menu.handle(), shop = shop.self()] {
                  if (engine::SceneObject* m = menu.get()) m->SetActive(false);
                  if (OpenBuyMenu* s = shop.get()) s->DisableMenu();
                })
      .isCancel = true;

  shop.buyMenu = shade.self();
  shop.itemMenuImage = picture.self();
  shop.priceText = price.self();
  shop.buyButton = buy.self();
  // Hidden once everything is built and linked, so the scene opens on the shelves.
  menu.SetActive(false);
}

}  // namespace

void BuildPetShop(engine::World& w) {
  engine::SceneObject& canvas =
      AddShopBasics(w, {.title = "Pet Shop", .emoji = kShopEmoji, .background = kShopLilac});
  // Created ahead of the loops because AddAccessory writes sprites into it and AddBuyMenu its
  // widget handles.
  auto* shop = w.CreateObject("OpenBuyMenu").AddComponent<OpenBuyMenu>();
  for (const Heading& h : kHeadings) {
    ui::AddLabel(w, canvas, h.text, h.text, {540.0f, h.y}, {900.0f, 80.0f}, ui::type::kHeading);
  }
  for (const Design& d : kDesigns) AddAccessory(w, canvas, *shop, d);
  AddBuyMenu(w, canvas, *shop);
}
