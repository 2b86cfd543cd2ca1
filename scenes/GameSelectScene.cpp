#include "scenes/GameSelectScene.h"

#include "platform/audio/MusicTracks.h"
#include "platform/view/Color.h"
#include "scenes/PetKit.h"
#include "scenes/SettingsKit.h"
#include "scenes/ShellExtrasKit.h"
#include "scenes/ShellKit.h"
#include "scenes/StatusKit.h"
#include "scenes/UiKit.h"
#include "shell/BestScoreLine.h"
#include "shell/ShopController.h"

namespace {

using engine::Vec2;

const char* const kFruitEmoji = "\xF0\x9F\x8D\x87";   // 🍇 the match-3 board
const char* const kRunnerEmoji = "\xF0\x9F\x8F\x83";  // 🏃 the runner
const char* const kCardsEmoji = "\xF0\x9F\x83\x8F";   // 🃏 the memory cards
const char* const kHomeEmoji = "\xF0\x9F\x8F\xA0";    // 🏠
const char* const kPadEmoji = "\xF0\x9F\x8E\xAE";     // 🎮

// A playful sky behind the buttons; the drifting cloud, if one lives, floats in it.
constexpr engine::Color kSky{0.78f, 0.89f, 0.99f, 1.0f};
constexpr engine::Color kMemoryGreen{0.62f, 0.86f, 0.58f, 1.0f};

// The header at the top, then a band of open sky where the room's cloud drifts by behind a
// game pad, then three wide cards and the back button at the bottom.
constexpr float kPadY = 660.0f;
constexpr Vec2 kGameButtonSize{900.0f, 260.0f};
constexpr float kFirstGameY = 985.0f;
constexpr float kGameButtonStep = 285.0f;

// A button that runs `operation` on the scene's navigation.
engine::Button& AddNavButton(engine::World& w, engine::SceneObject& canvas, const char* name,
                             const ui::ButtonLook& look, Vec2 center, Vec2 size,
                             void (ShopController::*operation)()) {
  return ui::AddButton(w, canvas, name, look, center, size, [operation] {
    if (ShopController* nav = ShopController::instance.get()) (nav->*operation)();
  });
}

struct GameCard {
  const char* name;
  const char* emoji;
  const char* title;
  const char* hint;
  engine::Color color;
  void (ShopController::*operation)();
  // Where the game keeps its best score.
  const char* bestKey;
};

// One game's card: its picture on the left, its name in bold and a line on how it plays.
void AddGameCard(engine::World& w, engine::SceneObject& canvas, const GameCard& card, float y) {
  engine::Button& button = AddNavButton(
      w, canvas, card.name,
      {.emoji = card.emoji, .label = card.title, .color = card.color, .fontSize = ui::type::kTitle},
      {540.0f, y}, kGameButtonSize, card.operation);
  engine::SceneObject& face = button.gameObject();
  if (engine::SceneObject* title = face.transform().Find("label")) {
    title->transform().SetLocalPosition(title->transform().localPosition() + Vec2{0.0f, -40.0f});
    title->GetComponent<engine::Text>()->bold = true;
  }
  // Under the name, which the kit centres 0.35 of the card's height right of the middle.
  engine::Text& hint = ui::AddLabel(w, face, "hint", card.hint, {kGameButtonSize.y * 0.35f, 70.0f},
                                    {600.0f, 70.0f}, ui::type::kSmall);
  auto* best = face.AddComponent<BestScoreLine>();
  best->line = hint.self();
  best->lead = std::string(card.hint) + "  \xC2\xB7  ";
  best->key = card.bestKey;
}

}  // namespace

void BuildGameSelect(engine::World& w) {
  ui::AddCamera(w, 5.0f, kSky);
  AddPetLife(w, {.shown = false});
  AddAudioManager(w, shellkit::kClickOnly);
  engine::SelectGamesMusic(engine::GamesMusic::Selection);
  AddNavigation(w);
  AddNotification(w);
  AddAdsController(w);

  engine::SceneObject& canvas = ui::AddCanvas(w);
  ui::AddLabel(w, canvas, "title", "Mini-Games", {540.0f, 200.0f}, {900.0f, 130.0f},
               ui::type::kTitle)
      .bold = true;
  ui::AddLabel(w, canvas, "subtitle", "Play with your pet and earn coins", {540.0f, 310.0f},
               {960.0f, 80.0f}, ui::type::kSmall);
  AddCoins(w, canvas, {540.0f, 420.0f}, {340.0f, 96.0f});
  ui::AddEmojiImage(w, canvas, "gamePad", kPadEmoji, {540.0f, kPadY}, {260.0f, 260.0f});

  const GameCard cards[] = {
      {"GoPlay", kFruitEmoji, "Match 3", "Line up the fruit", ui::palette::kButton,
       &ShopController::GoPlay, "HighScore3Dot"},
      {"GoPlay2", kRunnerEmoji, "Runner", "Jump for the coins", ui::palette::kButtonCool,
       &ShopController::GoPlay2, "HighScoreRun"},
      {"GoMemoryGame", kCardsEmoji, "Memory", "Find the pairs", kMemoryGreen,
       &ShopController::GoMemoryGame, "HighScore"},
  };
  for (int i = 0; i < 3; ++i) AddGameCard(w, canvas, cards[i], kFirstGameY + i * kGameButtonStep);

  AddNavButton(w, canvas, "BackToMain", {.emoji = kHomeEmoji, .label = "Room"}, {540.0f, 1820.0f},
               {420.0f, 150.0f}, &ShopController::BackToMain)
      .isCancel = true;
  AddSettingsMenu(w, canvas, {975.0f, 100.0f});
}
