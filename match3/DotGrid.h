#pragma once

#include <cassert>
#include <vector>

#include "match3/DotController.h"
#include "platform/core/Handle.h"

// The cells of the match-three board, indexed [column, row] with column 0 at the left and row
// 0 at the bottom. A cell holds a handle to the piece in it; an empty cell, or one whose piece
// was destroyed, reads empty. Owned by the board; the pieces belong to the scene.
class DotGrid {
 public:
  DotGrid() = default;
  DotGrid(int width, int heigth)
      : width_(width > 0 ? width : 0),
        heigth_(heigth > 0 ? heigth : 0),
        cells_(static_cast<size_t>(width_) * static_cast<size_t>(heigth_)) {}

  int width() const { return width_; }
  int heigth() const { return heigth_; }
  bool Contains(int column, int row) const {
    return column >= 0 && column < width_ && row >= 0 && row < heigth_;
  }

  // The cell itself, to read or write; the cell must lie on the board.
  engine::Handle<DotController>& operator()(int column, int row) {
    assert(Contains(column, row) && "DotGrid: the cell lies outside the board");
    return cells_[Index(column, row)];
  }
  // The piece in the cell, or nullptr for an empty cell or one outside the board.
  DotController* At(int column, int row) const {
    return Contains(column, row) ? cells_[Index(column, row)].get() : nullptr;
  }

 private:
  size_t Index(int column, int row) const {
    return static_cast<size_t>(column) * static_cast<size_t>(heigth_) + static_cast<size_t>(row);
  }

  int width_ = 0;
  int heigth_ = 0;
  std::vector<engine::Handle<DotController>> cells_;
};
