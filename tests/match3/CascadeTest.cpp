#include <string>
#include <vector>

#include "Match3Fixture.h"

namespace match3test {
namespace {

using Rows = std::vector<std::string>;

// Two columns: no sideways line can form, and refills never line up with the pieces below,
// so only the laid pieces cascade. Swiping (0,3) right makes R R R in column 0; the two G
// above then fall onto the G at the bottom.
const Rows kCascade = {"GY", "GP", "BR", "RY", "RP", "GY"};

TEST_F(Match3Test, CascadeClearancesRaiseTheStreakWhileCoinsStayThreeAPiece) {
  Lay(kCascade);
  const int coinsBefore = pet->money;
  Swipe(0, 3, kRight);
  Run(0.5);
  EXPECT_EQ(scores->score, 9) << "the swipe's clearance, streak 1";
  EXPECT_EQ(board->streakValue, 1);

  Run(0.75);  // 1.25 s: the first refill routine finds the fallen line
  EXPECT_EQ(board->streakValue, 2);
  EXPECT_EQ(scores->score, 9 + 3 * 6);

  // Before the first refill routine ends, a further line is found (marked here by hand, as
  // a search would): its clearance is worth 9 a piece.
  Run(0.35);  // 1.6 s
  for (int row = 0; row < 3; ++row) Dot(1, row).isMatched = true;
  Run(0.15);  // 1.75 s
  EXPECT_EQ(board->streakValue, 3);
  EXPECT_EQ(scores->score, 9 + 18 + 27);
  EXPECT_EQ(pet->money, coinsBefore + 9 * 3);

  Run(1.5);
  EXPECT_EQ(board->streakValue, 1) << "back to 1 when the refill routines end";
  EXPECT_EQ(board->currentState, GameState::move);
  EXPECT_FALSE(board->MatchesOnBoard());
}

TEST_F(Match3Test, PiecesAboveClearedCellsFallByTheGapsBelowThemAndKeepTheirOrder) {
  Lay({"PB", "YG", "GR", "BY", "RB"});
  DotController& blue = Dot(0, 1);
  DotController& yellow = Dot(0, 3);
  DotController& purple = Dot(0, 4);
  Dot(0, 0).isMatched = true;
  Dot(0, 2).isMatched = true;
  board->DestroyMatches();
  EXPECT_EQ(blue.row, 0);
  EXPECT_EQ(yellow.row, 1);
  EXPECT_EQ(purple.row, 2);
  EXPECT_EQ(scores->score, 6);
  Run(0.2);
  EXPECT_EQ(Tags(), (Rows{".B", ".G", "PR", "YY", "BB"})) << "fallen, not yet refilled";
  EXPECT_EQ(purple.transform().position(), engine::Vec2(0.0f, 2.0f));
  Run(0.1);
  for (const std::string& line : Tags()) EXPECT_EQ(line.find('.'), std::string::npos);
}

TEST_F(Match3Test, DeadlockIsNoSwapOfNeighboursMakingALineByColour) {
  const struct {
    const char* name;
    Rows layout;
    bool deadlocked;
  } table[] = {
      {"no colour three times", {"RGB", "YPR", "GBY"}, true},
      {"colour bombs are no move", {"RG*", "YP*", "GBY"}, true},
      {"one move", {"RGB", "YRR", "GBY"}, false},
      {"empty", {"...", "...", "..."}, true},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.name);
    Lay(c.layout);
    const Rows before = Tags();
    EXPECT_EQ(board->IsDeadLocked(), c.deadlocked);
    EXPECT_EQ(Tags(), before) << "trial swaps leave the grid as it was";
  }
}

TEST_F(Match3Test, ABoardLeftWithoutMovesIsReDealtAfterTheCascade) {
  // One column of three: once refilled without a line, no swap can ever make one.
  Lay({"R", "*", "R"});
  Swipe(0, 1, kUp);
  Run(0.75);
  EXPECT_EQ(Dot(0, 2).gameObject().name, Dot(0, 2).gameObject().tag) << "refills keep their name";
  Run(1.0);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(Dot(0, row).gameObject().name, "( 0, " + std::to_string(row) + " )") << "re-dealt";
    EXPECT_EQ(Dot(0, row).transform().parent(), &board->gameObject());
  }
}

TEST_F(Match3Test, TheReDealReplacesEveryPieceSpecialOnesIncluded) {
  // clang-format off
  Lay({"RGB",
       "GBY",
       "YRG"});
  // clang-format on
  const engine::Handle<DotController> bomb = Dot(1, 1).self();
  Dot(1, 1).MakeRowBomb();
  board->RestartDots();
  Frame();
  EXPECT_FALSE(bomb);
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      const DotController& dot = Dot(c, r);
      EXPECT_FALSE(dot.isRowBomb || dot.isColumnBomb || dot.isColorBomb || dot.isAdjacentBomb);
    }
  }
  EXPECT_FALSE(board->CheckForMatches());
}

// Overlapping cascades often bring one clearance's refill due in the very frame of another's
// collapse (the two run back to back here, as the routines then do). The fallen pieces keep the
// cells they fall to, and only the cells left at the top are refilled.
TEST_F(Match3Test, ARefillInTheFrameOfACollapseFillsOnlyTheCellsLeftAtTheTop) {
  Lay({"GY", "BP", "RY"});
  board->dots = {dotTemplates['P']->handle()};
  Dot(0, 0).isMatched = true;
  board->DestroyMatches();
  board->RefillBoard();
  EXPECT_EQ(Tags(), (Rows{"PY", "GP", "BY"}));
  Run(0.3);
  ExpectEveryPieceInItsOwnCell();
}

// A restart tapped while the pieces of a collapse are still falling: they go with the old board
// and take no cell of the new one.
TEST_F(Match3Test, ARestartRightAfterAClearanceLeavesNoPieceOfTheOldBoard) {
  Lay({"GY", "BP", "RY"});
  const engine::Handle<DotController> green = Dot(0, 2).self();
  const engine::Handle<DotController> blue = Dot(0, 1).self();
  Dot(0, 0).isMatched = true;
  board->DestroyMatches();
  ASSERT_EQ(blue->row, 0) << "fallen";
  timer->RestartGame();
  Frame();
  EXPECT_FALSE(green);
  EXPECT_FALSE(blue);
  Run(2.0);
  ExpectEveryPieceInItsOwnCell();
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(Dot(c, r).gameObject().name,
                "( " + std::to_string(c) + ", " + std::to_string(r) + " )");
    }
  }
}

// A restart tapped during a swap's pause: the line of four found on the old board must not
// count towards the first special piece of the new game.
TEST_F(Match3Test, ARestartDuringASwapForgetsTheLinesFoundOnTheOldBoard) {
  // clang-format off
  Lay({"BYRPG",
       "PRGYB",
       "YBRGP",
       "GPRBY",
       "BYGPG"});
  // clang-format on
  Swipe(1, 3, kRight);
  Run(0.2);
  ASSERT_EQ(finder->currentMatches.size(), 4u);
  timer->RestartGame();
  EXPECT_TRUE(finder->currentMatches.empty());
}

}  // namespace
}  // namespace match3test
