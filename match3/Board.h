#pragma once

#include <vector>

#include "match3/DotGrid.h"
#include "match3/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"

// The match-three board: its grid of cells, its state, the scoring and timing constants, the
// laying out of fresh pieces, and the clearing with its cascades.
//
// Geometry: cell (column, row) is centred at world (column, row), one unit per cell, column 0
// at the left and row 0 at the bottom. The board's object stays at the origin.
//
// The grid is owned by the board, the pieces by the scene. The board writes a cell when it
// creates a piece there and empties it when it clears or moves a piece away; a piece sliding
// towards its cell writes itself in (DotController). The two pieces of a swap or a swap back
// and the pieces that a collapse sends down are also written into their new cells at once, so
// that a refill, a clearance, a re-deal or a swipe falling due before their next frame never
// finds a stale cell.
//
// A clearance, with the default refillDelay of 0.5 s (several of these may overlap):
//   DestroyMatches   every marked piece removed, paid for, the cell emptied
//   DecreaseRowCo    pieces above gaps told their lower rows  → 0.25 s →
//   FillBoardCo      empty cells refilled → 0.5 s → while marks: streak +1, DestroyMatches,
//                    0.5 s → deadlock test (re-deal) → 0.5 s → move, streak 1, hint removed
// so a swipe that clears without cascade gives the board back 1.75 s after the release.
//
// While it exists the board makes the pet play every frame, also after the game has ended.
class Board : public engine::Behaviour<Board> {
 public:
  static inline engine::Handle<Board> instance;

  GameState currentState = GameState::move;
  // Columns and rows; set in the scene. A size of 0 lays out nothing.
  int width = 0;
  int heigth = 0;
  // How many rows above its cell a new piece first appears before it slides down.
  int offset = 0;
  // Background tile placed under every cell.
  engine::Handle<engine::SceneObject> tileTemplate;
  // One piece template per colour; a template's tag names its colour, and pieces are compared
  // by tag only.
  std::vector<engine::Handle<engine::SceneObject>> dots;
  // Short effect spawned where a piece is cleared; removed 0.5 s later.
  engine::Handle<engine::SceneObject> destroyEffect;
  // The cells; made with the board's size at start.
  DotGrid allDots;
  // The piece the player last swiped: the one that may become a special piece.
  engine::Handle<DotController> currentDot;
  // Score of one cleared piece before the streak multiplier.
  static constexpr int basePieceValue = 3;
  // Cascade multiplier: 1 for the clearance a swipe causes, +1 per further cascade clearance,
  // back to 1 whenever a refill routine ends.
  int streakValue = 1;
  // Seconds between the steps of a cascade.
  float refillDelay = 0.5f;
  // Coins paid into the pet's money per cleared piece, whatever the streak.
  static constexpr int kCoinsPerPiece = 3;
  // Re-draws allowed after the first draw when a colour would complete a line.
  static constexpr int kMaxRedraws = 100;

  // --- Set-up (fresh board, re-deal) ----------------------------------------------------------
  // Lays out a tile and a piece for every cell, column by column from the left, each column
  // from row 0 upwards; the pieces appear `offset` rows up and fall in together.
  void SetUp();
  // Whether a piece of the template's colour at the cell would complete a line of three with
  // the two pieces to its left or the two below it. Never looks right or up: those cells are
  // not filled yet when a board is laid out.
  bool MatchesAt(int column, int row, const engine::SceneObject& dotTemplate) const;
  // The index in `dots` of a colour for the cell that completes no line: a uniform draw,
  // re-drawn while it matches, at most kMaxRedraws times (then the last draw stands).
  int ChooseDot(int column, int row) const;
  // The re-deal: every piece replaced by a fresh random one, special pieces included.
  void RestartDots();

  // --- Special pieces -------------------------------------------------------------------------
  // Called just before each marked piece is removed while 4 or more pieces lie in lines: 4 or 7
  // make a row or column bomb, 5 or 8 a colour bomb (five in one row or column) or an adjacent
  // bomb, from the swiped piece or its partner.
  void CheckToMakeBombs();
  // Whether 5 pieces of the current lines share the first recorded piece's column or row.
  bool ColumnOrRow() const;

  // --- Clearing and refill --------------------------------------------------------------------
  // Clears every marked piece and starts the collapse.
  void DestroyMatches();
  // Clears the piece of one cell if it is marked: sound, effect, special piece, score, coins.
  void DestroyMatchesAt(int column, int row);
  engine::Routine DecreaseRowCo();
  engine::Routine FillBoardCo();
  // Fills every empty cell with a new piece `offset` rows above it.
  void RefillBoard();
  // Whether any piece of the grid is marked.
  bool MatchesOnBoard() const;
  // Writes the piece into the cell named by its own column and row, if that lies on the board,
  // as the piece itself would in its next frame. Used wherever pieces are given new cells (a
  // swap, a swap back, a collapse), so that every piece always stands in its own cell.
  void PutInOwnCell(DotController& dot);

  // --- Possible moves -------------------------------------------------------------------------
  // True when no swap of neighbours would make a line of three (also for an empty board).
  bool IsDeadLocked();
  // Whether swapping the cell with its neighbour in `direction` (right (1, 0) or up (0, 1))
  // would make a line. Tried on the grid's references only; the grid is unchanged afterwards.
  bool SwitchAndCheck(int column, int row, engine::Vec2 direction);
  // Exchanges two cells of the grid; the pieces' own column/row and positions stay.
  void SwitchPieces(int column, int row, engine::Vec2 direction);
  // Whether the grid holds a line of three of one tag.
  bool CheckForMatches() const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // A piece of dots[index] created `offset` rows above the cell and stored in it.
  DotController& CreateDot(int index, int column, int row);
  // Set-up and re-deal pieces are the board's children and named after their cell.
  void CreateNamedDot(int column, int row);
  // Empties the match finder's list of the pieces found in lines, when there is a finder.
  static void EmptyCurrentMatches();
};
