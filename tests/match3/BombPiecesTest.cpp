/*
 * Checks how pieces become special and what special pieces clear, on small boards laid out as
 * text. MakingBombs plays a swipe through to the clearance, then looks at the surviving piece and
 * the score. Searching lays the flags on by hand and runs the search alone, and the last tests
 * swap colour bombs. Layout strings list the top row first, while cells count from 0 at the lower
 * left, so row 0 is the last string. Lay comes first in each test, as it puts down the pieces that
 * Dot looks up.
 */
#include <string>
#include <tuple>
#include <vector>

#include "Match3Fixture.h"

namespace match3test {
namespace {

using Rows = std::vector<std::string>;

enum class Kind { none, row, column, color, adjacent };

// Adding the bools counts the flags that are set. A piece with two flags gives none, just like a
// plain piece, so finding a certain kind also proves that no other flag is set.
Kind KindOf(const DotController& dot) {
  const int flags = dot.isRowBomb + dot.isColumnBomb + dot.isColorBomb + dot.isAdjacentBomb;
  if (flags != 1) return Kind::none;
  if (dot.isRowBomb) return Kind::row;
  if (dot.isColumnBomb) return Kind::column;
  if (dot.isColorBomb) return Kind::color;
  return Kind::adjacent;
}

// The name of the child object that shows a piece's kind; the tests count the children with that
// name.
const char* MarkerOf(Kind kind) {
  switch (kind) {
    case Kind::row: return "rowArrow";
    case Kind::column: return "columnArrow";
    case Kind::color: return "colorBomb";
    case Kind::adjacent: return "adjacentMarker";
    case Kind::none: break;
  }
  return "";
}

// One swipe and its expected outcome: the piece at (column, row) of the layout is moved one cell
// in the direction given.
struct BombCase {
  const char* name;
  Rows layout;
  int column, row;
  engine::Vec2 direction;
  // Which of the two swapped pieces becomes special (none: neither survives).
  bool swipedOne;
  Kind kind;
  int score;
};
class MakingBombs : public Match3Test, public ::testing::WithParamInterface<BombCase> {};

// In every layout the special piece is not the first marked piece that the clearance meets
// (lowest row of the leftmost marked column): that one would be removed at once.
TEST_P(MakingBombs, TheLinesOfTheSwapDecideTheSpecialPiece) {
  const BombCase& b = GetParam();
  Lay(b.layout);
  // Handles are taken before the swipe because Dot looks up by cell, and the swap changes which
  // piece is in a cell. A handle stays with its piece and tests false once that piece is cleared.
  const engine::Handle<DotController> swiped = Dot(b.column, b.row).self();
  // The partner is the neighbour in the swipe's direction: from (2,3) with {0, -1} it is (2,2).
  const engine::Handle<DotController> partner =
      Dot(b.column + static_cast<int>(b.direction.x), b.row + static_cast<int>(b.direction.y))
          .self();
  const engine::Handle<DotController> special = b.swipedOne ? swiped : partner;
  // Read before the swipe, since a piece that becomes a colour bomb gives up its colour tag for
  // "Color".
  const std::string colour = special->gameObject().tag;
  Swipe(b.column, b.row, b.direction);
  Run(0.5);
  // The expected scores come to 3 points for each piece removed. A line of four keeps its special
  // piece, so 3 x 3 = 9; five marked pieces keep one, so 4 x 3 = 12; two separate lines of three
  // keep none, so 6 x 3 = 18.
  EXPECT_EQ(scores->score, b.score);
  if (b.kind == Kind::none) {
    EXPECT_FALSE(swiped) << "cleared";
    EXPECT_FALSE(partner) << "cleared";
    return;
  }
  ASSERT_TRUE(special) << "the special piece stays on the board";
  EXPECT_EQ(KindOf(*special), b.kind);
  EXPECT_FALSE(special->isMatched);
  EXPECT_EQ(ChildrenNamed(*special, MarkerOf(b.kind)), 1);
  EXPECT_EQ(special->gameObject().tag, b.kind == Kind::color ? "Color" : colour);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, MakingBombs,
    ::testing::Values(
        // A vertical line of four made by a sideways swipe: a row bomb.
        BombCase{"FourByHorizontalSwipe",
                 {"BYRPG",
                  "PRGYB",
                  "YBRGP",
                  "GPRBY",
                  "BYGPG"},
                 1, 3, {1, 0}, true, Kind::row, 9},
        // A horizontal line of four made by a downward swipe: a column bomb.
        BombCase{"FourByVerticalSwipe",
                 {"BYGPG",
                  "PGRYB",
                  "RRBRP",
                  "GPYBY",
                  "BYGPG"},
                 2, 3, {0, -1}, true, Kind::column, 9},
        // The swiped piece makes no line: its partner becomes the bomb.
        BombCase{"FourByThePartner",
                 {"BYGPG",
                  "PGRYB",
                  "RRBRP",
                  "GPYBY",
                  "BYGPG"},
                 2, 2, {0, 1}, false, Kind::column, 9},
        BombCase{"FiveInALine",
                 {"BYGPG",
                  "PGRYB",
                  "RRBRR",
                  "GPYBY",
                  "BYGPG"},
                 2, 3, {0, -1}, true, Kind::color, 12},
        BombCase{"LShape",
                 {"RRGRP",
                  "YBRPG",
                  "PGRYB",
                  "BYPGY",
                  "GPBYP"},
                 3, 4, {-1, 0}, true, Kind::adjacent, 12},
        BombCase{"TShape",
                 {"GRBYP",
                  "BRYPG",
                  "RYRGB",
                  "PRGBY",
                  "YGPYG"},
                 1, 1, {0, 1}, true, Kind::adjacent, 12},
        BombCase{"TwoLinesOfThree",
                 {"BYGPG",
                  "BBRYP",
                  "RRBGY",
                  "GPYBP",
                  "YGPYG"},
                 2, 3, {0, -1}, true, Kind::none, 18}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Match3Test, TheSwipesAngleAloneDecidesRowOrColumn) {
  // clang-format off
  Lay({"RGBYP",
       "GBYPR",
       "BYPRG"});
  // clang-format on
  struct Case {
    // In degrees. Angles above -45 up to 45, from 135 up and below -135 give a row bomb, those
    // between a column bomb. The borders are not symmetric: 45 and 135 belong to the row, -45 and
    // -135 to the column.
    float angle;
    Kind kind;
  } cases[] = {{0.0f, Kind::row},      {45.0f, Kind::row},      {45.01f, Kind::column},
               {90.0f, Kind::column},  {134.99f, Kind::column}, {135.0f, Kind::row},
               {180.0f, Kind::row},    {-135.0f, Kind::column}, {-135.01f, Kind::row},
               {-45.0f, Kind::column}, {-44.99f, Kind::row}};
  int column = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    // Each case gets a fresh piece, because the flag set by an earlier case stays on. With column
    // at 7, for example, the piece is (2,1).
    DotController& dot = Dot(column % 5, column / 5);
    ++column;
    // Marked first, so that finding it unmarked afterwards shows that becoming a bomb takes the
    // piece out of the clearance.
    dot.isMatched = true;
    dot.swipeAngle = c.angle;
    board->currentDot = dot.self();
    finder->CheckBombs();
    EXPECT_EQ(KindOf(dot), c.kind);
    EXPECT_FALSE(dot.isMatched);
  }
}

TEST_F(Match3Test, AnAlreadySpecialPieceGetsASecondFlagFromALineOfFourButNotTheSameAreaBombTwice) {
  // clang-format off
  Lay({"RGB",
       "GBY",
       "BYP"});
  // clang-format on
  DotController& dot = Dot(1, 1);
  dot.MakeRowBomb();
  dot.isMatched = true;
  // An angle of 90 asks for a column bomb, and the row flag from before must survive beside the
  // new one. KindOf would answer none for such a piece, hence the separate checks of both flags.
  dot.swipeAngle = 90.0f;
  board->currentDot = dot.self();
  finder->CheckBombs();
  EXPECT_TRUE(dot.isRowBomb);
  EXPECT_TRUE(dot.isColumnBomb);

  dot.MakeAdjacentBomb();
  dot.isMatched = true;
  // Lists (0,0), (1,0), (2,0), (0,1) and (1,1), the last being dot itself. At most three of the
  // five share a row or column, so ColumnOrRow is false and the adjacent bomb is the one in
  // question.
  for (int i = 0; i < 5; ++i) finder->AddToListAndMatch(Dot(i % 3, i / 3));
  ASSERT_FALSE(board->ColumnOrRow());
  board->CheckToMakeBombs();
  EXPECT_TRUE(dot.isMatched) << "already an adjacent bomb: left in the clearance";
  EXPECT_EQ(ChildrenNamed(dot, "adjacentMarker"), 1);
}

// The marks mirror the layout cell by cell, top row first: x is a marked piece, o an unmarked one
// and a point a gap.
struct SearchCase {
  const char* name;
  Rows layout;
  // Special flags laid on: (column, row, 'r' row / 'c' column / 'a' adjacent).
  std::vector<std::tuple<int, int, char>> flags;
  Rows marks;
};
class Searching : public Match3Test, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Searching, MarksLinesAndWhatTheirSpecialPiecesReach) {
  const SearchCase& s = GetParam();
  Lay(s.layout);
  // The flags are set directly, so the expected marks depend on the search alone and not on how
  // bombs are made.
  for (const auto& [column, row, flag] : s.flags) {
    DotController& dot = Dot(column, row);
    if (flag == 'r') dot.isRowBomb = true;
    if (flag == 'c') dot.isColumnBomb = true;
    if (flag == 'a') dot.isAdjacentBomb = true;
  }
  // The call itself marks nothing yet. After five frames the board must still be unmarked, and the
  // sixth must bring the whole result at once, chains included.
  finder->FindAllMatches();
  Frames(5);
  for (const std::string& line : Marks()) {
    EXPECT_EQ(line.find('x'), std::string::npos) << "a search waits 0.1 s";
  }
  Frame();
  // In ChainOfRowAndColumn the line is (2,1) to (4,1). Its row bomb at (3,1) marks row 1 and so
  // reaches the column bomb at (1,1); that marks column 1 and reaches the row bomb at (1,3), which
  // marks row 3.
  EXPECT_EQ(Marks(), s.marks);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Effects, Searching,
    ::testing::Values(
        SearchCase{"PlainLines",
                   {"GRRRB",
                    "YBGPY",
                    "YGBPG",
                    "YPGBR"},
                   {},
                   {"oxxxo",
                    "xoooo",
                    "xoooo",
                    "xoooo"}},
        // Pieces of other colours in the row go too; the gaps are passed over.
        SearchCase{"RowBombAcrossGaps",
                   {"BRYPG",
                    "GR.Y.",
                    "PRBGY"},
                   {{1, 1, 'r'}},
                   {"oxooo",
                    "xx.x.",
                    "oxooo"}},
        SearchCase{"AdjacentBombAtTheEdge",
                   {"BYPGY",
                    "GYBPG",
                    "RRRBY"},
                   {{0, 0, 'a'}},
                   {"ooooo",
                    "xxooo",
                    "xxxoo"}},
        // A column bomb in a marked row sets off its column, a row bomb there its row.
        SearchCase{"ChainOfRowAndColumn",
                   {"GBYPG",
                    "PYBGY",
                    "YGPBP",
                    "BPRRR",
                    "GYBGY"},
                   {{3, 1, 'r'}, {1, 1, 'c'}, {1, 3, 'r'}},
                   {"oxooo",
                    "xxxxx",
                    "oxooo",
                    "xxxxx",
                    "oxooo"}},
        // Bombs at the corners of a rectangle lead the chain back to where it began.
        SearchCase{"RectangleOfBombs",
                   {"GBYPG",
                    "PYBGY",
                    "YGPBP",
                    "BPRRR",
                    "GYBGY"},
                   {{3, 1, 'r'}, {1, 1, 'c'}, {1, 3, 'r'}, {3, 3, 'c'}},
                   {"oxoxo",
                    "xxxxx",
                    "oxoxo",
                    "xxxxx",
                    "oxoxo"}},
        SearchCase{"BothFlagsOnOnePiece",
                   {"GBYPG",
                    "PYBGY",
                    "YGPBP",
                    "BPRRR",
                    "GYBGY"},
                   {{3, 1, 'r'}, {3, 1, 'c'}},
                   {"oooxo",
                    "oooxo",
                    "oooxo",
                    "xxxxx",
                    "oooxo"}},
        // Colour bombs line up only with colour bombs and mark nothing else.
        SearchCase{"LineOfColourBombs",
                   {"RGB",
                    "***",
                    "GBR"},
                   {},
                   {"ooo",
                    "xxx",
                    "ooo"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Match3Test, AColourBombSwappedWithAnyPieceClearsThatColourWithoutALine) {
  Lay({"RGB", "G*R", "BRY"});
  Swipe(1, 1, kRight);
  // The swap is between (1,1) and (2,1), which hold the bomb and a red piece, so both cells are
  // marked. The other two marks are the remaining reds at (0,2) and (1,0).
  EXPECT_EQ(Marks(), (Rows{"xoo", "oxx", "oxo"}));
  // These marks do not come from a line, and the pieces are not entered in the finder's list: code
  // that handles the clearance cannot take an empty list to mean that nothing is marked.
  EXPECT_TRUE(finder->currentMatches.empty());
  const engine::Handle<DotController> bomb = Dot(1, 1).self();
  Run(0.5);
  EXPECT_EQ(scores->score, 12) << "three red pieces and the bomb";
  EXPECT_FALSE(bomb);
  for (const std::string& line : Tags()) EXPECT_EQ(line.find('R'), std::string::npos) << line;
}

TEST_F(Match3Test, TheBombsPartnerCanBeTheOneSwiped) {
  Lay({"RGB", "G*R", "BRY"});
  // The same two cells are swapped from the other side, so the marks must equal those of the test
  // before.
  Swipe(2, 1, kLeft);
  EXPECT_EQ(Marks(), (Rows{"xoo", "oxx", "oxo"}));
}

TEST_F(Match3Test, TwoColourBombsSwappedMarkEveryColourBombAndNothingElse) {
  Lay({"RG*", "**R", "BRY"});
  // The third colour bomb, at (2,2), takes no part in the swap but is marked with the two that do.
  // The red pieces stay, as neither swapped piece is red.
  Swipe(0, 1, kRight);
  EXPECT_EQ(Marks(), (Rows{"oox", "xxo", "ooo"}));
}

}  // namespace
}  // namespace match3test
