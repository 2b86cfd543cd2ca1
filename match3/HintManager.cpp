/*
 * Counts down idle time and then places one hint effect on a piece that has a move. Update drives
 * MarkHint, which draws from the list FindAllMatches builds by trial swaps on the board.
 * DestroyHint takes the effect away, and only then can Update place another.
 */
#include "match3/HintManager.h"

#include "match3/Board.h"
#include "match3/DotController.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

void HintManager::Awake() { instance = self(); }

// Without this copy the wait would begin at 0 and the first Update would already try for a hint.
void HintManager::Start() { hintDelaySeconds = hintDelay; }

void HintManager::Update() {
  hintDelaySeconds -= engine::Time::delta();
  if (hintDelaySeconds <= 0.0f && !currentHint) {
    MarkHint();
    hintDelaySeconds = hintDelay;
  }
}

std::vector<DotController*> HintManager::FindAllMatches() {
  std::vector<DotController*> movable;
  Board* board = Board::instance.get();
  if (!board) return movable;
  const DotGrid& grid = board->allDots;
  for (int column = 0; column < grid.width(); ++column) {
    for (int row = 0; row < grid.heigth(); ++row) {
      DotController* dot = grid.At(column, row);
      if (!dot) continue;
      // Right and up are enough: a swap to the left or down is the same swap seen from the
      // neighbour.
      if (column < grid.width() - 1 && board->SwitchAndCheck(column, row, {1.0f, 0.0f})) {
        movable.push_back(dot);
      }
      if (row < grid.heigth() - 1 && board->SwitchAndCheck(column, row, {0.0f, 1.0f})) {
        movable.push_back(dot);
      }
    }
  }
  return movable;
}

DotController* HintManager::PickOneRandomly() {
  const std::vector<DotController*> movable = FindAllMatches();
  if (movable.empty()) return nullptr;
  return movable[engine::Random::Range(0, static_cast<int>(movable.size()))];
}

void HintManager::MarkHint() {
  DotController* dot = PickOneRandomly();
  const engine::SceneObject* look = hintParticle.get();
  if (!dot || !look) return;
  currentHint = engine::Instantiate(*look, dot->transform().position()).handle();
}

void HintManager::DestroyHint() {
  engine::SceneObject* hint = currentHint.get();
  if (!hint) return;
  engine::Destroy(*hint);
  currentHint = nullptr;
  hintDelaySeconds = hintDelay;
}
