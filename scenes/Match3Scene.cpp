#include "scenes/Match3Scene.h"

#include <string>

#include "match3/BackgroundTile.h"
#include "match3/Board.h"
#include "match3/BoardCursor.h"
#include "match3/CameraScaler.h"
#include "match3/DotController.h"
#include "match3/EndGameManager.h"
#include "match3/FindMatches.h"
#include "match3/HintManager.h"
#include "match3/ScoreManager.h"
#include "pet/FirstTimeHint.h"
#include "platform/audio/MusicTracks.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/view/Animator.h"
#include "platform/view/KeyboardTarget.h"
#include "platform/view/SpriteRenderer.h"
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

// --- How a game plays -----------------------------------------------------------------------
// Eight by eight fills the width of a portrait phone with finger-sized cells (the camera's
// framing makes one cell a ninth of the screen's width) and leaves room above for the score
// and below for the pet.
constexpr int kColumns = 8;
constexpr int kRows = 8;
// New treats start a board's height up, behind the score panel, and drop into view.
constexpr int kDropRows = 9;
constexpr int kGameSeconds = 60;
// Idle seconds before a move is pointed out.
constexpr float kHintSeconds = 5.0f;

// --- Drawing order --------------------------------------------------------------------------
constexpr int kBackingOrder = -2;
constexpr int kTileOrder = -1;
constexpr int kGlowOrder = 1;
constexpr int kPieceOrder = 2;
constexpr int kBadgeOrder = 3;
constexpr int kEffectOrder = 4;

constexpr engine::Color kRoom{0.99f, 0.93f, 0.84f, 1.0f};
constexpr engine::Color kBacking{0.85f, 0.72f, 0.58f, 1.0f};
constexpr engine::Color kTile{1.0f, 0.97f, 0.90f, 1.0f};

// A cell is one world unit.
constexpr float kSwipeResistCells = 0.5f;

// Six treats, each a colour the pieces are compared by, and each a shape of its own, so that
// a player who tells red from green poorly still tells them apart.
struct Treat {
  const char* colour;
  const char* emoji;
};
constexpr Treat kTreats[] = {
    {"Red", "\xF0\x9F\x8D\x93"},     // strawberry
    {"Orange", "\xF0\x9F\x8D\x8A"},  // tangerine
    {"Yellow", "\xF0\x9F\x8D\x8B"},  // lemon
    {"Green", "\xF0\x9F\x8D\x90"},   // pear
    {"Blue", "\xF0\x9F\xAB\x90"},    // blueberries
    {"Purple", "\xF0\x9F\x8D\x87"},  // grapes
};

// What marks a special treat: a glow behind it and a badge in its corner.
struct Badge {
  const char* name;
  const char* emoji;
  engine::Color glow;
};
constexpr Badge kRowArrow{"rowArrow", "\xE2\x86\x94\xEF\xB8\x8F", {0.55f, 0.78f, 0.98f, 0.85f}};
constexpr Badge kColumnArrow{
    "columnArrow", "\xE2\x86\x95\xEF\xB8\x8F", {0.55f, 0.78f, 0.98f, 0.85f}};
constexpr Badge kColorBomb{"colorBomb", "\xF0\x9F\x8C\x88", {0.98f, 0.62f, 0.90f, 0.9f}};
constexpr Badge kAdjacentMarker{"adjacentMarker", "\xF0\x9F\x92\xA3", {0.98f, 0.70f, 0.35f, 0.85f}};

const char* const kSparkles = "\xE2\x9C\xA8";
const char* const kPointer = "\xF0\x9F\x91\x86";

SceneObject& AddBadgeTemplate(engine::World& w, const Badge& badge) {
  SceneObject& marker = w.CreateTemplate(badge.name);
  art::AddLook(marker, art::Shape(engine::SpriteShape::Circle, badge.glow, "glow"), {1.0f, 1.0f},
               kGlowOrder);
  SceneObject& corner = w.CreateObject("badge", &marker);
  corner.transform().SetLocalPosition({0.27f, -0.27f});
  art::AddLook(corner, art::Emoji(badge.emoji, badge.name), {0.48f, 0.48f}, kBadgeOrder);
  return marker;
}

struct Markers {
  SceneObject& row;
  SceneObject& column;
  SceneObject& color;
  SceneObject& adjacent;
};

SceneObject& AddPieceTemplate(engine::World& w, const Treat& treat, const Markers& markers) {
  SceneObject& piece = w.CreateTemplate(treat.colour);
  piece.tag = treat.colour;
  art::AddLook(piece, art::Emoji(treat.emoji, treat.colour), {0.84f, 0.84f}, kPieceOrder);
  // The whole cell takes the finger, not only the picture.
  piece.AddComponent<engine::BoxCollider2D>();
  auto* dot = piece.AddComponent<DotController>();
  // Half a cell of travel is a swipe: a whole cell asked for a long drag on a phone.
  dot->swipeResist = kSwipeResistCells;
  dot->rowArrow = markers.row.handle();
  dot->columnArrow = markers.column.handle();
  dot->colorBomb = markers.color.handle();
  dot->adjacentMarker = markers.adjacent.handle();
  return piece;
}

// A burst of sparkles that fades out over the half second it lives.
SceneObject& AddClearEffectTemplate(engine::World& w) {
  SceneObject& effect = w.CreateTemplate("destroyEffect");
  art::AddLook(effect, art::Emoji(kSparkles, "sparkles"), {1.2f, 1.2f}, kEffectOrder);
  effect.AddComponent<engine::Animator>()->AddMotion(
      {.parameter = "", .kind = engine::MotionKind::Fade, .period = 0.5f});
  return effect;
}

// A warm glow under the piece and a finger bobbing at its corner.
SceneObject& AddHintTemplate(engine::World& w) {
  SceneObject& hint = w.CreateTemplate("hint");
  art::AddLook(hint,
               art::Shape(engine::SpriteShape::Circle, {1.0f, 0.86f, 0.35f, 0.9f}, "hintGlow"),
               {1.05f, 1.05f}, kGlowOrder);
  SceneObject& finger = w.CreateObject("finger", &hint);
  finger.transform().SetLocalPosition({0.3f, -0.42f});
  art::AddLook(finger, art::Emoji(kPointer, "pointer"), {0.5f, 0.5f}, kEffectOrder);
  finger.AddComponent<engine::Animator>()->AddMotion(
      {.parameter = "", .kind = engine::MotionKind::Bob, .amplitude = 0.08f, .period = 0.7f});
  return hint;
}

Board& AddBoard(engine::World& w) {
  SceneObject& backing = w.CreateObject("boardBacking");
  backing.transform().SetPosition({(kColumns - 1) * 0.5f, (kRows - 1) * 0.5f});
  art::AddLook(backing, art::Shape(engine::SpriteShape::RoundedRect, kBacking, "boardBacking"),
               {kColumns + 0.6f, kRows + 0.6f}, kBackingOrder);

  SceneObject& tile = w.CreateTemplate("tile");
  tile.AddComponent<BackgroundTile>();
  art::AddLook(tile, art::Shape(engine::SpriteShape::RoundedRect, kTile, "tile"), {0.94f, 0.94f},
               kTileOrder);

  // The board's stop of the keyboard's focus, where the arrows move a cursor over the cells.
  auto* keys = backing.AddComponent<engine::KeyboardTarget>();
  keys->ownKeys = true;
  keys->area = {kColumns + 0.6f, kRows + 0.6f};
  SceneObject& cursor = w.CreateObject("boardCursor");
  art::AddLook(cursor,
               art::Shape(engine::SpriteShape::RoundedRect, engine::Color::kWhite, "cursor"),
               {1.0f, 1.0f}, kGlowOrder);
  cursor.SetActive(false);
  backing.AddComponent<BoardCursor>()->cursor = cursor.handle();

  const Markers markers{AddBadgeTemplate(w, kRowArrow), AddBadgeTemplate(w, kColumnArrow),
                        AddBadgeTemplate(w, kColorBomb), AddBadgeTemplate(w, kAdjacentMarker)};
  auto* board = w.CreateObject("Board").AddComponent<Board>();
  board->width = kColumns;
  board->heigth = kRows;
  board->offset = kDropRows;
  board->tileTemplate = tile.handle();
  for (const Treat& treat : kTreats)
    board->dots.push_back(AddPieceTemplate(w, treat, markers).handle());
  board->destroyEffect = AddClearEffectTemplate(w).handle();

  w.CreateObject("FindMatches").AddComponent<FindMatches>();
  auto* hints = w.CreateObject("HintManager").AddComponent<HintManager>();
  hints->hintDelay = kHintSeconds;
  hints->hintParticle = AddHintTemplate(w).handle();
  return *board;
}

ScoreManager& AddScores(engine::World& w, SceneObject& canvas) {
  ui::AddPanel(w, canvas, "hud", {540.0f, 190.0f}, {1000.0f, 250.0f});
  auto* scores = w.CreateObject("ScoreManager").AddComponent<ScoreManager>();
  engine::Text& score = ui::AddLabel(w, canvas, "scoreText", "Score: 0", {540.0f, 130.0f},
                                     {940.0f, 100.0f}, ui::type::kHeading);
  score.bold = true;
  scores->scoreText = score.self();
  scores->highscoreText = ui::AddLabel(w, canvas, "highscoreText", "Best Score: 0",
                                       {540.0f, 215.0f}, {940.0f, 70.0f}, ui::type::kSmall)
                              .self();
  return *scores;
}

}  // namespace

void BuildMatch3(engine::World& w) {
  // The adopted animal hops beside its toy under the board for as long as the game runs.
  AddPlayingPet(w, {.petAt = {2.6f, -3.4f},
                    .toyAt = {4.8f, -4.0f},
                    .petSide = 2.2f,
                    .toySide = 1.0f,
                    .petHop = 0.4f,
                    .toyHop = 1.0f,
                    .hopSeconds = 0.7f});
  AddCues(w, AddAudioManager(w, shellkit::kClickOnly, shellkit::kClearingSounds),
          shellkit::kMatch3Cues);
  engine::SelectGamesMusic(engine::GamesMusic::Match3);
  AddNavigation(w);

  ui::AddCamera(w, 5.0f, kRoom).AddComponent<CameraScaler>();
  AddBoard(w);

  SceneObject& canvas = ui::AddCanvas(w);
  AddScores(w, canvas);
  AddCountdown(w, canvas, {540.0f, 370.0f}, {1000.0f, 70.0f}, kGameSeconds / 60, kGameSeconds % 60);

  AddIllBanner(w, canvas, {540.0f, 1460.0f}, {1000.0f, 100.0f});
  AddHint(w, canvas, hints::kSwipe, "Swipe a fruit onto its neighbour", {540.0f, 465.0f},
          {1000.0f, 90.0f});
  AddPlayStrip(w, canvas, {455.0f, 1815.0f});
  auto* timer = w.CreateObject("EndGameManager").AddComponent<EndGameManager>();
  timer->counterValue = kGameSeconds;
  const engine::Handle<EndGameManager> restart = timer->self();
  DeathMenuParts end = AddDeathMenu(w, canvas,
                                    {.title = "Time's up!",
                                     .resultName = "matchScore",
                                     .restart =
                                         [restart] {
                                           if (EndGameManager* t = restart.get()) t->RestartGame();
                                         },
                                     .bestKey = ScoreManager::kHighScoreKey});
  timer->theDeathScreen = end.menu.gameObject().handle();
  timer->matchScore = end.result.self();
  AddPauseMenu(w, canvas, end.menu);
}
