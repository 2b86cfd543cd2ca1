#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

class DotController;

// The match finder: marks the pieces that stand in lines of three of one colour, lets the
// special pieces in a line mark their row, column or 3 x 3 area, and keeps `currentMatches`,
// the pieces found in lines since the clearing last emptied the list.
//
// Every moving piece starts a search in every frame it moves, so many searches are pending
// at once; each waits 0.1 s and then scans the whole grid in one step, reading it as the
// sliding pieces have registered themselves so far. Marks only accumulate.
//
// Rows and columns set each other off (a column bomb in a marked row marks its column, a row
// bomb in a marked column its row). Each row and each column is expanded at most once per
// search, so chains that lead back to a row or column already reached (a piece with both
// flags, bombs at the corners of a rectangle) end, with every reached row and column marked.
class FindMatches : public engine::Behaviour<FindMatches> {
 public:
  static inline engine::Handle<FindMatches> instance;

  // Pieces found in lines, without duplicates, in the order found. Pieces marked only by a
  // special piece's effect or by a colour bomb are not in it.
  std::vector<engine::Handle<DotController>> currentMatches;

  // Starts one search routine.
  void FindAllMatches();
  // The search: 0.1 s, then one scan of the grid, column by column from the left, each
  // column from the bottom, the horizontal triple before the vertical one at each cell.
  engine::Routine FindAllMatchesCo();
  // Marks every piece whose tag equals `color` (not added to currentMatches).
  void MatchPiecesOfColor(std::string_view color);
  // A row or column bomb from the swiped piece, or else its partner, by the swipe's angle.
  void CheckBombs();

  // The effects of the special pieces among a triple, in the triple's order.
  void IsRowBomb(DotController& a, DotController& b, DotController& c);
  void IsColumnBomb(DotController& a, DotController& b, DotController& c);
  void IsAdjacentBomb(DotController& a, DotController& b, DotController& c);
  // Mark a row, a column (with the bombs they set off), or the 3 x 3 area around a cell.
  void GetRowPieces(int row);
  void GetColumnPieces(int column);
  void GetAdjacentPieces(int column, int row);
  // Records a piece of a line: appended once to currentMatches, marked in every case.
  void AddToListAndMatch(DotController& dot);
  void GetNearbyPieces(DotController& a, DotController& b, DotController& c);

  void Awake() override;

 private:
  // One scan of the grid; the body of a search after its wait.
  void ScanBoard();
  // Starts a pass of row and column expansions unless one is open; true when it opened one,
  // which the caller then closes.
  bool OpenPass();
  void ExpandRow(int row);
  void ExpandColumn(int column);

  // Rows and columns already expanded in the open pass (one scan, or one lone call).
  std::vector<bool> rowExpanded_;
  std::vector<bool> columnExpanded_;
  bool passOpen_ = false;
};
