/*
 * Finds lines of three equal tags on the board's grid and sets `isMatched` on their pieces;
 * nothing here removes a piece. FindAllMatches starts a routine that waits and then runs
 * ScanBoard, which lets the special pieces of a triple mark their row, column or area before it
 * records the triple. Row and column effects share the two expanded lists, valid for one pass from
 * OpenPass until `passOpen_` is reset. CheckBombs acts on marks already set, so it does nothing
 * before something was marked.
 */
#include "match3/FindMatches.h"

#include <algorithm>

#include "match3/Board.h"
#include "match3/DotController.h"
#include "platform/core/SceneObject.h"

namespace {

// The pause before a search reads the grid, seconds.
constexpr double kSearchDelaySeconds = 0.1;

bool SameColour(const DotController& a, const DotController& b) {
  return a.gameObject().tag == b.gameObject().tag;
}

// Turns the piece into a row or a column bomb by the angle of the swipe that made the line,
// whatever the line's own orientation.
void MakeLineBomb(DotController& dot, float swipeAngle) {
  const float a = swipeAngle;
  // The limits are half open, so each angle falls on one side: 45 and 135 give a row bomb, -45 and
  // -135 a column bomb.
  if ((a > -45.0f && a <= 45.0f) || a >= 135.0f || a < -135.0f) {
    dot.MakeRowBomb();
  } else {
    dot.MakeColumnBomb();
  }
}

}  // namespace

void FindMatches::Awake() { instance = self(); }

void FindMatches::FindAllMatches() { StartRoutine(FindAllMatchesCo()); }

engine::Routine FindMatches::FindAllMatchesCo() {
  co_await engine::Wait(kSearchDelaySeconds);
  ScanBoard();
}

// Tests each piece as the middle of a triple, so a piece in a corner counts only as a neighbour. A
// line of four shows up as two overlapping triples.
void FindMatches::ScanBoard() {
  Board* board = Board::instance.get();
  if (!board) return;
  // With the pass opened here, the GetRowPieces and GetColumnPieces calls below share its flags,
  // and a bomb met in several triples expands its row or column once.
  const bool opened = OpenPass();
  const DotGrid& grid = board->allDots;
  const int width = grid.width();
  const int heigth = grid.heigth();
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < heigth; ++j) {
      DotController* current = grid.At(i, j);
      if (!current) continue;
      if (i > 0 && i < width - 1) {
        DotController* left = grid.At(i - 1, j);
        DotController* right = grid.At(i + 1, j);
        if (left && right && SameColour(*current, *left) && SameColour(*current, *right)) {
          IsRowBomb(*left, *current, *right);
          IsColumnBomb(*left, *current, *right);
          IsAdjacentBomb(*left, *current, *right);
          GetNearbyPieces(*left, *current, *right);
        }
      }
      if (j > 0 && j < heigth - 1) {
        DotController* up = grid.At(i, j + 1);
        DotController* down = grid.At(i, j - 1);
        if (up && down && SameColour(*current, *up) && SameColour(*current, *down)) {
          IsColumnBomb(*up, *current, *down);
          IsRowBomb(*up, *current, *down);
          IsAdjacentBomb(*up, *current, *down);
          GetNearbyPieces(*up, *current, *down);
        }
      }
    }
  }
  if (opened) passOpen_ = false;
}

// Assigning also clears the flags of the previous pass. Without a board both lists are empty, so
// the range checks in ExpandRow and ExpandColumn return before the board is dereferenced.
bool FindMatches::OpenPass() {
  if (passOpen_) return false;
  const Board* board = Board::instance.get();
  rowExpanded_.assign(board ? static_cast<size_t>(board->allDots.heigth()) : 0, false);
  columnExpanded_.assign(board ? static_cast<size_t>(board->allDots.width()) : 0, false);
  passOpen_ = true;
  return true;
}

void FindMatches::MatchPiecesOfColor(std::string_view color) {
  Board* board = Board::instance.get();
  if (!board) return;
  const DotGrid& grid = board->allDots;
  for (int i = 0; i < grid.width(); ++i) {
    for (int j = 0; j < grid.heigth(); ++j) {
      DotController* dot = grid.At(i, j);
      if (dot && dot->gameObject().tag == color) dot->isMatched = true;
    }
  }
}

// Makes at most one bomb, trying the swiped piece before its partner. Taking the mark off leaves
// the new bomb unmatched.
void FindMatches::CheckBombs() {
  Board* board = Board::instance.get();
  DotController* swiped = board ? board->currentDot.get() : nullptr;
  if (!swiped) return;
  if (swiped->isMatched) {
    swiped->isMatched = false;
    MakeLineBomb(*swiped, swiped->swipeAngle);
  } else if (DotController* partner = swiped->otherDot.get(); partner && partner->isMatched) {
    partner->isMatched = false;
    MakeLineBomb(*partner, swiped->swipeAngle);
  }
}

void FindMatches::IsRowBomb(DotController& a, DotController& b, DotController& c) {
  for (DotController* dot : {&a, &b, &c}) {
    if (dot->isRowBomb) GetRowPieces(dot->row);
  }
}

void FindMatches::IsColumnBomb(DotController& a, DotController& b, DotController& c) {
  for (DotController* dot : {&a, &b, &c}) {
    if (dot->isColumnBomb) GetColumnPieces(dot->column);
  }
}

void FindMatches::IsAdjacentBomb(DotController& a, DotController& b, DotController& c) {
  for (DotController* dot : {&a, &b, &c}) {
    if (dot->isAdjacentBomb) GetAdjacentPieces(dot->column, dot->row);
  }
}

void FindMatches::GetRowPieces(int row) {
  const bool opened = OpenPass();
  ExpandRow(row);
  if (opened) passOpen_ = false;
}

void FindMatches::GetColumnPieces(int column) {
  const bool opened = OpenPass();
  ExpandColumn(column);
  if (opened) passOpen_ = false;
}

void FindMatches::ExpandRow(int row) {
  if (row < 0 || row >= static_cast<int>(rowExpanded_.size()) || rowExpanded_[row]) return;
  // The flag is set before the walk because ExpandColumn can call back. A piece at column 2, row 3
  // with both flags leads from row 3 to column 2 and back to row 3, where the second call returns
  // at once.
  rowExpanded_[row] = true;
  const DotGrid& grid = Board::instance->allDots;
  for (int i = 0; i < grid.width(); ++i) {
    DotController* dot = grid.At(i, row);
    if (!dot) continue;
    if (dot->isColumnBomb) ExpandColumn(i);
    dot->isMatched = true;
  }
}

void FindMatches::ExpandColumn(int column) {
  if (column < 0 || column >= static_cast<int>(columnExpanded_.size()) || columnExpanded_[column]) {
    return;
  }
  columnExpanded_[column] = true;
  const DotGrid& grid = Board::instance->allDots;
  for (int j = 0; j < grid.heigth(); ++j) {
    DotController* dot = grid.At(column, j);
    if (!dot) continue;
    if (dot->isRowBomb) ExpandRow(j);
    dot->isMatched = true;
  }
}

// At a border the loops ask for cells off the grid, such as column -1 for a bomb in column 0, and
// count on At giving null there.
void FindMatches::GetAdjacentPieces(int column, int row) {
  Board* board = Board::instance.get();
  if (!board) return;
  for (int i = column - 1; i <= column + 1; ++i) {
    for (int j = row - 1; j <= row + 1; ++j) {
      if (DotController* dot = board->allDots.At(i, j)) dot->isMatched = true;
    }
  }
}

void FindMatches::AddToListAndMatch(DotController& dot) {
  // Overlapping triples bring the same piece again: a line of four calls this six times but adds
  // four entries.
  const bool listed = std::any_of(currentMatches.begin(), currentMatches.end(),
                                  [&dot](const auto& entry) { return entry.get() == &dot; });
  if (!listed) currentMatches.push_back(dot.self());
  dot.isMatched = true;
}

void FindMatches::GetNearbyPieces(DotController& a, DotController& b, DotController& c) {
  AddToListAndMatch(a);
  AddToListAndMatch(b);
  AddToListAndMatch(c);
}
