#include "kit/AudioManager.h"
#include "match3/Board.h"
#include "match3/DotController.h"
#include "match3/FindMatches.h"
#include "match3/HintManager.h"
#include "match3/ScoreManager.h"
#include "pet/PetController.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

namespace {

// How long the clearing effect stays where a piece was, seconds.
constexpr float kDestroyEffectSeconds = 0.5f;

int CurrentMatchCount() {
  const FindMatches* finder = FindMatches::instance.get();
  return finder ? static_cast<int>(finder->currentMatches.size()) : 0;
}

// Makes the swiped piece, or else its partner, a colour or an adjacent bomb, unless the piece
// that would become one already is one. `has` reads the kind's flag, `make` makes it.
template <class Has, class Make>
void MakeAreaBomb(DotController* swiped, Has has, Make make) {
  if (!swiped) return;
  if (swiped->isMatched) {
    if (has(*swiped)) return;
    swiped->isMatched = false;
    make(*swiped);
    return;
  }
  DotController* partner = swiped->otherDot.get();
  if (partner && partner->isMatched && !has(*partner)) {
    partner->isMatched = false;
    make(*partner);
  }
}

}  // namespace

void Board::EmptyCurrentMatches() {
  if (FindMatches* finder = FindMatches::instance.get()) finder->currentMatches.clear();
}

void Board::DestroyMatches() {
  for (int column = 0; column < allDots.width(); ++column) {
    for (int row = 0; row < allDots.heigth(); ++row) {
      if (allDots.At(column, row)) DestroyMatchesAt(column, row);
    }
  }
  EmptyCurrentMatches();
  StartRoutine(DecreaseRowCo());
}

void Board::DestroyMatchesAt(int column, int row) {
  DotController* dot = allDots.At(column, row);
  if (!dot || !dot->isMatched) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayRandomDestroySound();
  if (const engine::SceneObject* effect = destroyEffect.get()) {
    engine::Destroy(engine::Instantiate(*effect, dot->transform().position()),
                    kDestroyEffectSeconds);
  }
  if (CurrentMatchCount() >= 4) CheckToMakeBombs();
  // Removed even when it has just been made special: only a piece met later survives as one.
  engine::Destroy(dot->gameObject());
  currentDot = nullptr;
  if (ScoreManager* scores = ScoreManager::instance.get()) {
    scores->IncreaseScore(basePieceValue * streakValue);
  }
  allDots(column, row) = nullptr;
  if (PetController* pet = PetController::instance.get()) pet->AddMoney(kCoinsPerPiece);
}

void Board::CheckToMakeBombs() {
  FindMatches* finder = FindMatches::instance.get();
  if (!finder) return;
  const int n = static_cast<int>(finder->currentMatches.size());
  if (n == 4 || n == 7) finder->CheckBombs();
  if (n == 5 || n == 8) {
    if (ColumnOrRow()) {
      MakeAreaBomb(
          currentDot.get(), [](const DotController& d) { return d.isColorBomb; },
          [](DotController& d) { d.MakeColorBomb(); });
    } else {
      MakeAreaBomb(
          currentDot.get(), [](const DotController& d) { return d.isAdjacentBomb; },
          [](DotController& d) { d.MakeAdjacentBomb(); });
    }
  }
}

bool Board::ColumnOrRow() const {
  const FindMatches* finder = FindMatches::instance.get();
  if (!finder || finder->currentMatches.empty()) return false;
  const DotController* first = finder->currentMatches.front().get();
  if (!first) return false;
  int sameColumn = 0;
  int sameRow = 0;
  for (const auto& entry : finder->currentMatches) {
    const DotController* dot = entry.get();
    if (!dot) continue;
    if (dot->column == first->column) ++sameColumn;
    if (dot->row == first->row) ++sameRow;
  }
  return sameColumn == 5 || sameRow == 5;
}

// Pieces above each gap are told their new rows and take their new cells at once.
engine::Routine Board::DecreaseRowCo() {
  for (int column = 0; column < allDots.width(); ++column) {
    int gaps = 0;
    for (int row = 0; row < allDots.heigth(); ++row) {
      DotController* dot = allDots.At(column, row);
      if (!dot) {
        ++gaps;
      } else if (gaps > 0) {
        dot->row -= gaps;
        allDots(column, row) = nullptr;
        PutInOwnCell(*dot);
      }
    }
  }
  co_await engine::Wait(refillDelay * 0.5f);
  StartRoutine(FillBoardCo());
}

// refill → refillDelay → while marks: streak +1, clear, refillDelay → deadlock test →
// refillDelay → board free, streak 1, hint removed. Each clearance in the loop starts a
// collapse and so a refill routine of its own, which runs alongside this one.
engine::Routine Board::FillBoardCo() {
  RefillBoard();
  co_await engine::Wait(refillDelay);
  while (MatchesOnBoard()) {
    streakValue += 1;
    DestroyMatches();
    co_await engine::Wait(refillDelay);
  }
  EmptyCurrentMatches();
  currentDot = nullptr;
  if (IsDeadLocked()) RestartDots();
  co_await engine::Wait(refillDelay);
  currentState = GameState::move;
  streakValue = 1;
  if (HintManager* hints = HintManager::instance.get()) hints->DestroyHint();
}

// The steps of overlapping cascades often fall due in one frame. Had a fallen piece to wait for
// its next frame to take its cell, a refill run after the collapse in that frame would fill the
// cell with a new piece: both would stay on the board, one of them in no cell, never cleared.
// A re-deal in that frame (a restart tapped right after a clearance) would miss it likewise.
void Board::PutInOwnCell(DotController& dot) {
  if (allDots.Contains(dot.column, dot.row)) allDots(dot.column, dot.row) = dot.self();
}

void Board::RefillBoard() {
  for (int column = 0; column < allDots.width(); ++column) {
    for (int row = 0; row < allDots.heigth(); ++row) {
      if (!allDots.At(column, row)) CreateDot(ChooseDot(column, row), column, row);
    }
  }
}

bool Board::MatchesOnBoard() const {
  for (int column = 0; column < allDots.width(); ++column) {
    for (int row = 0; row < allDots.heigth(); ++row) {
      const DotController* dot = allDots.At(column, row);
      if (dot && dot->isMatched) return true;
    }
  }
  return false;
}
