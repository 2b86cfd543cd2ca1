#include "match3/DotController.h"

#include <cmath>
#include <numbers>

#include "match3/Board.h"
#include "match3/EndGameManager.h"
#include "match3/FindMatches.h"
#include "match3/HintManager.h"
#include "pet/FirstTimeHint.h"
#include "platform/core/Engine.h"
#include "platform/view/Camera.h"
#include "platform/view/Input.h"

namespace {

// Share of the remaining distance covered in one frame of sliding.
constexpr float kSlideShare = 0.6f;
// Closer than this (world units) to its cell, a piece is placed exactly on it.
constexpr float kLandingDistance = 0.1f;
// Pause after a swap before it is settled, and again before a swap back gives the board back.
constexpr double kSwapSeconds = 0.5;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSecondaryButton = 1;

bool GameEnded() {
  const EndGameManager* timer = EndGameManager::instance.get();
  return timer && timer->endGame;
}

}  // namespace

void DotController::Start() {
  isColorBomb = false;
  isColumnBomb = false;
  isRowBomb = false;
  isAdjacentBomb = false;
  if (Board* board = Board::instance.get()) board->currentState = GameState::move;
}

void DotController::Update() {
  targetX = column;
  targetY = row;
  SlideAxis(true);
  SlideAxis(false);
}

void DotController::SlideAxis(bool horizontal) {
  const engine::Vec2 p = transform().position();
  tempPos = horizontal ? engine::Vec2(static_cast<float>(targetX), p.y)
                       : engine::Vec2(p.x, static_cast<float>(targetY));
  const float remaining = horizontal ? tempPos.x - p.x : tempPos.y - p.y;
  if (std::fabs(remaining) <= kLandingDistance) {
    // At rest a piece stays put rather than being moved onto the same spot every frame.
    if (!(p == tempPos)) transform().SetPosition(tempPos);
    return;
  }
  transform().SetPosition(p + (tempPos - p) * kSlideShare);
  Board* board = Board::instance.get();
  if (!board || !board->allDots.Contains(column, row)) return;
  engine::Handle<DotController>& cell = board->allDots(column, row);
  if (cell.get() != this) cell = self();
  if (FindMatches* finder = FindMatches::instance.get()) finder->FindAllMatches();
}

void DotController::OnPointerDown() {
  if (HintManager* hints = HintManager::instance.get()) hints->DestroyHint();
  const Board* board = Board::instance.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!board || !camera || board->currentState != GameState::move) return;
  firstTouchPos = camera->ScreenToWorld(engine::Input::pressPosition());
}

void DotController::OnPointerUp() {
  const Board* board = Board::instance.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!board || !camera || board->currentState != GameState::move || GameEnded()) return;
  finalTouchPos = camera->ScreenToWorld(engine::Input::releasePosition());
  CalculateAngle();
}

void DotController::OnPointerOver() {
  if (!engine::Input::GetMouseButtonDown(kSecondaryButton)) return;
  isColorBomb = true;
  AddMarker(colorBomb);
}

void DotController::CalculateAngle() {
  Board* board = Board::instance.get();
  if (!board) return;
  const engine::Vec2 delta = finalTouchPos - firstTouchPos;
  if (std::fabs(delta.y) > swipeResist || std::fabs(delta.x) > swipeResist) {
    board->currentState = GameState::wait;
    swipeAngle = std::atan2(delta.y, delta.x) * 180.0f / kPi;
    MovePieces();
    board->currentDot = self();
  } else {
    board->currentState = GameState::move;
  }
}

void DotController::MovePieces() {
  Board* board = Board::instance.get();
  if (!board) return;
  const float a = swipeAngle;
  if (a > -45.0f && a <= 45.0f && column < board->width - 1) {
    MovePiecesActual({1.0f, 0.0f});
  } else if (a > 45.0f && a <= 135.0f && row < board->heigth - 1) {
    MovePiecesActual({0.0f, 1.0f});
  } else if ((a > 135.0f || a <= -135.0f) && column > 0) {
    MovePiecesActual({-1.0f, 0.0f});
  } else if (a >= -135.0f && a < -45.0f && row > 0) {
    MovePiecesActual({0.0f, -1.0f});
  } else {
    board->currentState = GameState::move;
  }
}

void DotController::MovePiecesActual(engine::Vec2 direction) {
  Board* board = Board::instance.get();
  if (!board) return;
  const int dx = static_cast<int>(direction.x);
  const int dy = static_cast<int>(direction.y);
  DotController* partner = board->allDots.At(column + dx, row + dy);
  // A gap that a cascade has just opened holds no partner to swap with: refuse the swipe.
  if (!partner) {
    board->currentState = GameState::move;
    return;
  }
  otherDot = partner->self();
  hints::Done(hints::kSwipe);
  previousColumn = column;
  previousRow = row;
  partner->column -= dx;
  partner->row -= dy;
  column += dx;
  row += dy;
  // Taken in at once: a swipe can come in the very frame after a swap back, before either piece
  // has moved, and a piece that does not move never writes itself in.
  board->PutInOwnCell(*partner);
  board->PutInOwnCell(*this);
  StartRoutine(CheckMoveCo());
}

// release → at once: a colour bomb marks the partner's colour → 0.5 s → clearing if either
// piece is marked, else swap back → 0.5 s → the board is free again.
engine::Routine DotController::CheckMoveCo() {
  DotController* partner = otherDot.get();
  FindMatches* finder = FindMatches::instance.get();
  if (partner && finder) {
    if (isColorBomb) {
      finder->MatchPiecesOfColor(partner->gameObject().tag);
      isMatched = true;
    } else if (partner->isColorBomb) {
      finder->MatchPiecesOfColor(gameObject().tag);
      partner->isMatched = true;
    }
  }
  co_await engine::Wait(kSwapSeconds);

  partner = otherDot.get();
  Board* board = Board::instance.get();
  if (!partner || !board) co_return;
  if (isMatched || partner->isMatched) {
    board->DestroyMatches();
    co_return;
  }
  // The first marked piece of a clearance is removed even when it has just been made special,
  // unmarked; if that happened to one of the two earlier in this frame, it has left its cell and
  // goes when the frame ends: there is nothing left to swap back.
  if (board->allDots.At(column, row) != this ||
      board->allDots.At(partner->column, partner->row) != partner) {
    co_return;
  }
  // The swap back: each piece takes the other's cell. The partner normally still stands in this
  // piece's former cell (previousColumn, previousRow), but swipes are taken during a cascade and
  // a collapse may have moved it meanwhile: this piece then follows it to its new cell rather
  // than landing on the piece that has fallen into its former one. Both are written into their
  // cells at once, so that a clearance or a collapse later in this frame finds them there.
  const int backColumn = partner->column;
  const int backRow = partner->row;
  partner->row = row;
  partner->column = column;
  column = backColumn;
  row = backRow;
  board->PutInOwnCell(*partner);
  board->PutInOwnCell(*this);
  co_await engine::Wait(kSwapSeconds);

  board = Board::instance.get();
  if (!board) co_return;
  board->currentDot = nullptr;
  board->currentState = GameState::move;
}

void DotController::MakeRowBomb() {
  isRowBomb = true;
  AddMarker(rowArrow);
}

void DotController::MakeColumnBomb() {
  isColumnBomb = true;
  AddMarker(columnArrow);
}

void DotController::MakeColorBomb() {
  isColorBomb = true;
  AddMarker(colorBomb);
  gameObject().tag = "Color";
}

void DotController::MakeAdjacentBomb() {
  isAdjacentBomb = true;
  AddMarker(adjacentMarker);
}

void DotController::AddMarker(const engine::Handle<engine::SceneObject>& marker) {
  if (const engine::SceneObject* look = marker.get()) {
    engine::Instantiate(*look, transform().position(), 0.0f, &gameObject());
  }
}
