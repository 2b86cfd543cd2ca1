/*
 * Finds out whether one swap could still make a line of three equal tags, by trying swaps on the
 * grid itself. SwitchAndCheck swaps two cells, scans the whole board and swaps back. Only the
 * grid's handles change places, not the pieces' own column and row, so no piece slides.
 */
#include <utility>

#include "match3/Board.h"
#include "match3/DotController.h"

namespace {

const engine::Vec2 kRight{1.0f, 0.0f};
const engine::Vec2 kUp{0.0f, 1.0f};

bool SameTag(const DotController* a, const DotController* b) {
  return a && b && a->gameObject().tag == b->gameObject().tag;
}

}  // namespace

bool Board::IsDeadLocked() {
  for (int column = 0; column < allDots.width(); ++column) {
    for (int row = 0; row < allDots.heigth(); ++row) {
      if (!allDots.At(column, row)) continue;
      // Right and up are enough: a swap left or down is the same pair taken from its other cell.
      // The edge tests keep the partner on the board, as SwitchPieces needs.
      if (column < allDots.width() - 1 && SwitchAndCheck(column, row, kRight)) return false;
      if (row < allDots.heigth() - 1 && SwitchAndCheck(column, row, kUp)) return false;
    }
  }
  return true;
}

bool Board::SwitchAndCheck(int column, int row, engine::Vec2 direction) {
  SwitchPieces(column, row, direction);
  const bool makesLine = CheckForMatches();
  SwitchPieces(column, row, direction);
  return makesLine;
}

void Board::SwitchPieces(int column, int row, engine::Vec2 direction) {
  const int dx = static_cast<int>(direction.x);
  const int dy = static_cast<int>(direction.y);
  std::swap(allDots(column, row), allDots(column + dx, row + dy));
}

bool Board::CheckForMatches() const {
  const int w = allDots.width();
  const int h = allDots.heigth();
  for (int c = 0; c < w; ++c) {
    for (int r = 0; r < h; ++r) {
      const DotController* dot = allDots.At(c, r);
      if (!dot) continue;
      // At a width of 5 the last start is c = 2, covering columns 2 to 4.
      if (c < w - 2 && SameTag(dot, allDots.At(c + 1, r)) && SameTag(dot, allDots.At(c + 2, r))) {
        return true;
      }
      if (r < h - 2 && SameTag(dot, allDots.At(c, r + 1)) && SameTag(dot, allDots.At(c, r + 2))) {
        return true;
      }
    }
  }
  return false;
}
