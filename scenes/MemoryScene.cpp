#include "scenes/MemoryScene.h"

#include <string>
#include <vector>

#include "match3/EndGameManager.h"
#include "memory/AddButtons.h"
#include "memory/GameController.h"
#include "platform/audio/MusicTracks.h"
#include "platform/view/GridLayout.h"
#include "platform/view/Image.h"
#include "platform/view/RectTransform.h"
#include "scenes/NoticeKit.h"
#include "scenes/PauseKit.h"
#include "scenes/PlayingPetKit.h"
#include "scenes/ShellExtrasKit.h"
#include "scenes/ShellKit.h"
#include "scenes/UiKit.h"
#include "scenes/WorldArt.h"
#include "shell/DeathMenu.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// --- How a visit plays --------------------------------------------------------------------
// A minute and a half: a first board takes a quick player about a minute, so a second one
// is in reach.
constexpr int kGameMinutes = 1;
constexpr int kGameSeconds = 30;

// --- Where things are (canvas pixels) -----------------------------------------------------
// The board fills the middle of the screen; each card sits in a slot a little larger than
// itself, so a turned or cleared card still shows where it lies.
constexpr Vec2 kBoardCenter{540.0f, 830.0f};
constexpr int kColumns = 4;
constexpr float kSlotSide = 216.0f;
constexpr float kSlotGap = 16.0f;
constexpr float kCardMargin = 10.0f;
constexpr float kBoardSide = kColumns * kSlotSide + (kColumns - 1) * kSlotGap;

// The pet plays below the board (world units; the camera shows 10 units top to bottom and
// 5.6 across).
constexpr Vec2 kRugAt{0.0f, -4.05f};
constexpr Vec2 kRugSize{4.4f, 0.9f};
constexpr int kRugOrder = 0;
// The pet and its toy hop together, the toy higher.
constexpr PlayingPetDef kPlaying{.petAt = {-0.8f, -3.45f},
                                 .toyAt = {1.0f, -3.8f},
                                 .petSide = 1.0f,
                                 .toySide = 0.9f,
                                 .petHop = 0.35f,
                                 .toyHop = 1.0f,
                                 .hopSeconds = 0.6f};

constexpr engine::Color kCardBack{0.55f, 0.70f, 0.96f, 1.0f};
constexpr engine::Color kSlot{0.93f, 0.86f, 0.76f, 1.0f};
constexpr engine::Color kRug{0.80f, 0.90f, 0.70f, 1.0f};

struct Face {
  const char* name;
  const char* emoji;
};
constexpr Face kFaces[] = {
    {"dog", "\xF0\x9F\x90\xB6"},    {"cat", "\xF0\x9F\x90\xB1"},   {"rabbit", "\xF0\x9F\x90\xB0"},
    {"fox", "\xF0\x9F\xA6\x8A"},    {"panda", "\xF0\x9F\x90\xBC"}, {"frog", "\xF0\x9F\x90\xB8"},
    {"monkey", "\xF0\x9F\x90\xB5"}, {"chick", "\xF0\x9F\x90\xA5"},
};

std::vector<engine::Sprite> CardFaces() {
  std::vector<engine::Sprite> faces;
  for (const Face& f : kFaces) faces.push_back({.name = f.name, .emoji = f.emoji});
  return faces;
}

engine::GridLayout& AddGrid(engine::World& w, SceneObject& parent, std::string name, float cell,
                            float gap, float inset) {
  SceneObject& area =
      ui::AddRect(w, parent, std::move(name), kBoardCenter, {kBoardSide, kBoardSide});
  auto* grid = area.AddComponent<engine::GridLayout>();
  grid->columns = kColumns;
  grid->cellSize = {cell, cell};
  grid->spacing = {gap, gap};
  grid->padding = {.left = inset, .top = inset};
  return *grid;
}

// The empty slots under the cards, on a grid of the same centres as the cards'.
void AddSlots(engine::World& w, SceneObject& canvas) {
  engine::GridLayout& slots = AddGrid(w, canvas, "slots", kSlotSide, kSlotGap, 0.0f);
  for (int i = 0; i < AddButtons::kCardCount; ++i) {
    ui::AddPanel(w, slots.gameObject(), "slot", {}, {kSlotSide, kSlotSide}, kSlot).raycastTarget =
        false;
  }
}

// The card area and the card, which the layout copies sixteen times.
void AddCards(engine::World& w, SceneObject& canvas, SceneObject& manager) {
  engine::GridLayout& field = AddGrid(w, canvas, "puzzleField", kSlotSide - 2.0f * kCardMargin,
                                      kSlotGap + 2.0f * kCardMargin, kCardMargin);
  SceneObject& card = w.CreateTemplate("card");
  card.tag = "PuzzleButton";
  card.AddComponent<engine::RectTransform>();
  card.AddComponent<engine::Image>();
  card.AddComponent<engine::Button>();

  auto* layout = manager.AddComponent<AddButtons>();
  layout->puzzleField = field.gameObject().handle();
  layout->btn = card.handle();
}

void AddGame(engine::World& w, SceneObject& canvas, SceneObject& manager) {
  ui::AddPanel(w, canvas, "hud", {540.0f, 110.0f}, {1000.0f, 130.0f});
  auto* game = manager.AddComponent<GameController>();
  game->memogryGameScoreText = ui::AddLabel(w, canvas, "memogryGameScoreText", "Score: 0",
                                            {300.0f, 110.0f}, {440.0f, 110.0f}, ui::type::kBody,
                                            ui::palette::kInk, engine::TextAlignment::Left)
                                   .self();
  game->highscoreText =
      ui::AddLabel(w, canvas, "highscoreText", "Best Score: 0", {780.0f, 110.0f}, {440.0f, 110.0f},
                   ui::type::kBody, ui::palette::kInk, engine::TextAlignment::Right)
          .self();
  game->bgImage = {.name = "cardBack",
                   .emoji = "",
                   .shape = engine::SpriteShape::RoundedRect,
                   .tint = kCardBack};
  game->cards = CardFaces();
}

// The adopted animal hops after its toy on a rug under the board: what the pet's play looks
// like here.
void AddPlayingPetOnRug(engine::World& w) {
  art::AddPicture(w, nullptr, "rug", art::Shape(engine::SpriteShape::Circle, kRug), kRugAt,
                  kRugSize, kRugOrder);
  AddPlayingPet(w, kPlaying);
}

// The game timer and its end panel, whose restart deals a fresh visit.
void AddTimer(engine::World& w, SceneObject& canvas) {
  AddCountdown(w, canvas, {540.0f, 240.0f}, {1000.0f, 70.0f}, kGameMinutes, kGameSeconds);
  AddIllBanner(w, canvas, {540.0f, 1390.0f}, {1000.0f, 100.0f});
  AddPlayStrip(w, canvas, {455.0f, 1815.0f});
  auto* timer = w.CreateObject("EndGameManager").AddComponent<EndGameManager>();
  timer->counterValue = kGameMinutes * 60 + kGameSeconds;
  const engine::Handle<EndGameManager> handle = timer->self();
  const DeathMenuParts panel = AddDeathMenu(w, canvas,
                                            {.title = "Time's up!",
                                             .restart =
                                                 [handle] {
                                                   if (EndGameManager* t = handle.get())
                                                     t->RestartMemoryGame();
                                                 },
                                             .bestKey = GameController::kHighscoreKey});
  timer->theDeathScreen = panel.menu.gameObject().handle();
  timer->pointsText = panel.result.self();
  AddPauseMenu(w, canvas, panel.menu);
}

}  // namespace

void BuildMemory(engine::World& w) {
  ui::AddCamera(w);
  AddPlayingPetOnRug(w);
  AddCues(w, AddAudioManager(w, shellkit::kMemorySounds), shellkit::kMemoryCues);
  engine::SelectGamesMusic(engine::GamesMusic::Memory);
  AddNavigation(w);

  SceneObject& canvas = ui::AddCanvas(w);
  SceneObject& manager = w.CreateObject("GameManager");
  AddSlots(w, canvas);
  AddCards(w, canvas, manager);
  AddGame(w, canvas, manager);
  AddTimer(w, canvas);
}
