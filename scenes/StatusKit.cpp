/*
 * Builds the status widgets of a scene: the pet card, the coin count, the health face and the
 * hearts. Each builder lays out images and texts from the size it is given, then puts a controller
 * on an object and hands it handles to the pieces it works with. Live values are not set here, so
 * the texts start empty. AddStatusPanel places its face through AddHealthFace, and AddCoins also
 * makes a separate canvas for the coins of a purchase. Offsets inside a panel count from its
 * centre, with y growing downwards.
 */
#include "scenes/StatusKit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pet/CoinFlight.h"
#include "pet/FloatingNote.h"
#include "pet/FriendlyHeartsController.h"
#include "pet/HealthIconController.h"
#include "pet/LowNeedMark.h"
#include "pet/MoneyUIController.h"
#include "pet/PetController.h"
#include "pet/PetUIController.h"
#include "platform/view/Button.h"
#include "platform/view/Input.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"
#include "scenes/UiKit.h"

namespace {

using engine::Vec2;

const char* const kCoinEmoji = "\xF0\x9F\xAA\x99";               // 🪙
const char* const kHappyFaceEmoji = "\xF0\x9F\x98\x84";          // 😄
const char* const kNormalFaceEmoji = "\xF0\x9F\x98\x90";         // 😐
const char* const kSickFaceEmoji = "\xF0\x9F\xA4\x92";           // 🤒
const char* const kFullHeartEmoji = "\xE2\x9D\xA4\xEF\xB8\x8F";  // ❤️
const char* const kHalfHeartEmoji = "\xF0\x9F\xA9\xB7";          // 🩷
const char* const kEmptyHeartEmoji = "\xF0\x9F\xA4\x8D";         // 🤍
const char* const kFoodEmoji = "\xF0\x9F\x8D\x96";               // 🍖
const char* const kHappinessEmoji = "\xF0\x9F\x92\x9B";          // 💛
const char* const kBathroomEmoji = "\xF0\x9F\xA7\xBB";           // 🧻
const char* const kEnergyEmoji = "\xE2\x9A\xA1";                 // ⚡

// Bar colours: each need its own, so the bars read at a glance.
constexpr engine::Color kFoodColor{0.96f, 0.58f, 0.30f, 1.0f};
constexpr engine::Color kHappinessColor{0.98f, 0.45f, 0.62f, 1.0f};
constexpr engine::Color kBathroomColor{0.45f, 0.70f, 0.95f, 1.0f};
constexpr engine::Color kEnergyColor{0.50f, 0.80f, 0.40f, 1.0f};

// A purchase's flight of coins: this many, on a canvas over the floating line (80) and under
// the restart question (90).
constexpr int kFlyingCoins = 5;
constexpr int kCoinFlightCanvasOrder = 85;

engine::Sprite Emoji(const char* name, const char* emoji) {
  return engine::Sprite{.name = name, .emoji = emoji};
}

// The text starts empty and left-aligned, so `center` is the middle of the box, not where the
// words begin.
engine::Text& AddLine(engine::World& w, engine::SceneObject& parent, const char* name, Vec2 center,
                      Vec2 size) {
  engine::Text& line = ui::AddLabel(w, parent, name, "", center, size, ui::type::kSmall,
                                    ui::palette::kInk, engine::TextAlignment::Left);
  return line;
}

}  // namespace

namespace {

// One tap area over the four bars (each row alone would be too small to hit): a tap names the
// need of the row under the finger, with its level, in the floating line.
void AddBarNames(engine::World& w, engine::SceneObject& card, Vec2 center, Vec2 size) {
  // The panel is clear but keeps its raycast target, unlike the bars and icons it covers, so it is
  // what receives the tap.
  engine::Image& area = ui::AddPanel(w, card, "statusBars", center, size, engine::Color::kClear);
  area.gameObject().AddComponent<engine::Button>()->onClick.AddConfigured(
      [rect = engine::HandleTo(area.gameObject().GetComponent<engine::RectTransform>())] {
        // Both are looked up at tap time because the callback outlives this builder; without a pet
        // or a rectangle the tap does nothing.
        const PetController* pet = PetController::instance.get();
        const engine::RectTransform* r = rect.get();
        if (!pet || !r) return;
        const engine::Rect box = r->rect();
        // The share of the area's height above the finger picks the row. With a box at y 100 and
        // height 320, a release at y 280 gives 0.5625, times 4 is 2.25, so row 2, the bathroom.
        // The clamp keeps a release on the bottom edge, which gives 4, inside the arrays.
        const float along = (engine::Input::releasePosition().y - box.y) / box.height;
        const int row = std::clamp(static_cast<int>(along * 4.0f), 0, 3);
        // The names and levels must keep the row order of `needs` in AddStatusPanel, or a tap
        // would name a different bar.
        const char* names[] = {"Food", "Happiness", "Bathroom", "Energy"};
        const float levels[] = {pet->_hunger, pet->_happiness, static_cast<float>(pet->_bathroom),
                                pet->_energy};
        // A level below zero is shown as 0, and the rest round to the nearest whole number: 41.6
        // reads 42.
        FloatingNote::Gave(std::string(names[row]) + " " +
                           std::to_string(std::lround(std::max(levels[row], 0.0f))));
      });
}

// The coins a purchase sends flying to `coinBox`, over the scene's panels and the floating
// line, under the restart question.
void AddCoinFlight(engine::World& w, engine::SceneObject& coinBox, float side) {
  // The coins need a canvas of their own because the drawing order is set per canvas, not per
  // image.
  engine::SceneObject& canvas = ui::AddCanvas(w, kCoinFlightCanvasOrder, "coinFlightCanvas");
  auto* flight = canvas.AddComponent<CoinFlight>();
  // The flight gets the coin picture, not the whole pill, as its box.
  flight->coinBox = coinBox.handle();
  // Larger than the box's own coin while they fly; they come down to its size as they land.
  const float flying = side * 1.4f;
  for (int i = 0; i < kFlyingCoins; ++i) {
    flight->coins.push_back(
        ui::AddEmojiImage(w, canvas, "flyingCoin", kCoinEmoji, {0.0f, 0.0f}, {flying, flying})
            .self());
  }
}

}  // namespace

PetUIController& AddStatusPanel(engine::World& w, engine::SceneObject& parent, Vec2 center,
                                Vec2 size) {
  engine::Image& card = ui::AddPanel(w, parent, "statusPanel", center, size);
  // AddPanel blocks taps by default; this lets them through the card, except where the area over
  // the bars catches them.
  card.raycastTarget = false;
  engine::SceneObject& o = card.gameObject();
  auto* panel = w.CreateObject("PetUIController", &o).AddComponent<PetUIController>();

  // The name heads the card across its whole width, so that a twelve-letter name of wide
  // letters still fits on one line. Under it the other three lines fill the left half and the
  // four bars the right, each column spread over the same height.
  const float pad = 20.0f;
  // For a card of 1000 x 440: `left` is -460, a row is 80 high, the body starts at y -120 and is
  // 320 high. The name is then centred at y -160, in the row just above the body.
  const float left = -size.x / 2.0f + 40.0f;
  // Five rows of one height: the name's, then the four bars'.
  const float rowHeight = (size.y - 2.0f * pad) / 5.0f;
  const float bodyTop = -size.y / 2.0f + pad + rowHeight;
  const float bodyHeight = 4.0f * rowHeight;
  engine::Text& name =
      AddLine(w, o, "nameText", {0.0f, bodyTop - rowHeight / 2.0f}, {size.x - 80.0f, rowHeight});
  name.bold = true;
  name.fontSize = 46.0f;
  panel->nameText = name.self();

  const float lineHeight = bodyHeight / 3.0f;
  const Vec2 lineSize{size.x / 2.0f - 30.0f, lineHeight};
  const float lineX = left + lineSize.x / 2.0f;
  // The added half gives the middle of a line, since rectangles are placed by their centre.
  const auto lineY = [&](int row) { return bodyTop + (row + 0.5f) * lineHeight; };
  panel->ageText = AddLine(w, o, "ageText", {lineX, lineY(0)}, lineSize).self();
  panel->weigthText = AddLine(w, o, "weigthText", {lineX, lineY(1)}, lineSize).self();
  panel->healthText = AddLine(w, o, "healthText", {lineX, lineY(2)}, lineSize).self();
  // The face stands right after "Health: ".
  AddHealthFace(w, o, {left + 185.0f, lineY(2)}, rowHeight * 0.9f);

  struct Need {
    const char* name;
    const char* emoji;
    engine::Color color;
  };
  // The order here is the order on screen and the index into `bars`: the handles given to the
  // panel below and the names in AddBarNames rely on it.
  const Need needs[] = {{"foodBar", kFoodEmoji, kFoodColor},
                        {"happinessBar", kHappinessEmoji, kHappinessColor},
                        {"bathroomBar", kBathroomEmoji, kBathroomColor},
                        {"energyBar", kEnergyEmoji, kEnergyColor}};
  const float iconSide = rowHeight * 0.7f;
  const float iconX = 20.0f + iconSide / 2.0f;
  const float barLeft = iconX + iconSide / 2.0f + 16.0f;
  // The bar takes what is left up to 40 from the card's right edge. On the 1000 x 440 card the
  // icon is 56 wide at x 48, the bar starts at 92 and is 368 wide, so it ends at 460, mirroring
  // `left`.
  const float barWidth = size.x / 2.0f - 40.0f - barLeft;
  engine::Image* bars[4];
  for (int row = 0; row < 4; ++row) {
    const float y = bodyTop + (row + 0.5f) * rowHeight;
    engine::Image& icon = ui::AddEmojiImage(w, o, std::string(needs[row].name) + " icon",
                                            needs[row].emoji, {iconX, y}, {iconSide, iconSide});
    bars[row] = &ui::AddBar(w, o, needs[row].name, {barLeft + barWidth / 2.0f, y},
                            {barWidth, rowHeight * 0.42f}, needs[row].color);
    // Each icon carries its own mark, which gets the bar to go by and the colour that bar was
    // built with.
    auto* mark = icon.gameObject().AddComponent<LowNeedMark>();
    mark->bar = bars[row]->self();
    mark->icon = icon.gameObject().handle();
    mark->normalColor = needs[row].color;
  }
  // The area covers the right half of the body and leaves out the name's row, so that its quarters
  // line up with the four bars.
  AddBarNames(w, o, {size.x / 4.0f, bodyTop + bodyHeight / 2.0f}, {size.x / 2.0f, bodyHeight});
  panel->foodBar = bars[0]->self();
  panel->happinessBar = bars[1]->self();
  panel->bathroomBar = bars[2]->self();
  panel->energyBar = bars[3]->self();
  return *panel;
}

MoneyUIController& AddCoins(engine::World& w, engine::SceneObject& parent, Vec2 center, Vec2 size) {
  engine::Image& pill = ui::AddPanel(w, parent, "coins", center, size);
  pill.raycastTarget = false;
  engine::SceneObject& o = pill.gameObject();
  const float side = size.y * 0.72f;
  // The coin is centred half a pill height from the left end. On a 340 x 110 pill it is 79.2 wide
  // at x -115, and the count's box runs from -60 to 150.
  engine::Image& coin = ui::AddEmojiImage(w, o, "coin", kCoinEmoji,
                                          {-size.x / 2.0f + size.y / 2.0f, 0.0f}, {side, side});
  AddCoinFlight(w, coin.gameObject(), side);
  engine::Text& count = ui::AddLabel(w, o, "moneyText", "", {size.y / 2.0f - 10.0f, 0.0f},
                                     {size.x - size.y - 20.0f, size.y}, ui::type::kBody,
                                     ui::palette::kInk, engine::TextAlignment::Left);
  count.bold = true;
  auto* coins = w.CreateObject("MoneyUIController", &o).AddComponent<MoneyUIController>();
  coins->moneyText = count.self();
  return *coins;
}

HealthIconController& AddHealthFace(engine::World& w, engine::SceneObject& parent, Vec2 center,
                                    float side) {
  // The smiling face is only the starting picture; the controller holds all three to choose from.
  engine::Image& face =
      ui::AddEmojiImage(w, parent, "healthIcon", kHappyFaceEmoji, center, {side, side});
  auto* icon = face.gameObject().AddComponent<HealthIconController>();
  icon->happyFace = Emoji("happyFace", kHappyFaceEmoji);
  icon->normalFace = Emoji("normalFace", kNormalFaceEmoji);
  icon->sadFace = Emoji("sadFace", kSickFaceEmoji);
  return *icon;
}

FriendlyHeartsController& AddHearts(engine::World& w, engine::SceneObject& parent, Vec2 center,
                                    Vec2 size) {
  engine::Image& pill = ui::AddPanel(w, parent, "hearts", center, size);
  pill.raycastTarget = false;
  engine::SceneObject& o = pill.gameObject();
  auto* hearts =
      w.CreateObject("FriendlyHeartsController", &o).AddComponent<FriendlyHeartsController>();
  hearts->heart = Emoji("heart", kFullHeartEmoji);
  hearts->halfHeart = Emoji("halfHeart", kHalfHeartEmoji);
  hearts->emptyHeart = Emoji("emptyHeart", kEmptyHeartEmoji);
  // Each heart is centred in a third of the pill, and the smaller of that third and the height
  // sets its side. On 360 x 110 the centres are -120, 0 and 120 and the side is 85.8, so
  // neighbours never touch.
  const float step = size.x / 3.0f;
  const float side = std::min(step, size.y) * 0.78f;
  for (int i = 0; i < 3; ++i) {
    engine::Image& slot = ui::AddEmojiImage(w, o, "heart" + std::to_string(i + 1), kEmptyHeartEmoji,
                                            {(i - 1) * step, 0.0f}, {side, side});
    // Pushed from left to right, so index 0 is "heart1".
    hearts->hearts.push_back(slot.self());
  }
  return *hearts;
}
