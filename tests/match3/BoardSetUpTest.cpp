#include <string>
#include <vector>

#include "Match3Fixture.h"

namespace match3test {
namespace {

using Rows = std::vector<std::string>;

TEST_F(Match3Test, MatchesAtLooksOnlyAtTheTwoCellsToTheLeftAndTheTwoBelow) {
  // clang-format off
  Lay({"YRPG",
       "GBRR",
       "RGRR",
       "RRBG"});
  // clang-format on
  struct Case {
    int column, row;
    char colour;
    bool matches;
  } cases[] = {
      {2, 0, 'R', true},                      // left pair (0,0) (1,0)
      {2, 0, 'G', false}, {0, 2, 'R', true},  // lower pair (0,1) (0,0)
      {2, 3, 'R', true},                      // lower pair (2,2) (2,1)
      {3, 3, 'R', true},                      // lower pair (3,2) (3,1)
      {3, 2, 'R', false},                     // both pairs mixed
      {3, 1, 'R', false},                     // left pair mixed; row 1 has no lower pair
      {1, 2, 'R', false},  // right (2,2) (3,2) and up (1,3) are R, yet never looked at
      {1, 1, 'R', false},  // columns 0 and 1 in rows 0 and 1: nothing to test
      {0, 1, 'R', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row) + " " + c.colour);
    EXPECT_EQ(board->MatchesAt(c.column, c.row, *dotTemplates[c.colour]), c.matches);
  }
}

// The draws are counted by replaying the generator: after a choice that cost n draws, the next
// number drawn equals the one drawn after n plain draws from the same seed.
int NextAfterDraws(int colours, int draws) {
  engine::Random::Seed(99);
  for (int i = 0; i < draws; ++i) engine::Random::Range(0, colours);
  return engine::Random::Range(0, 1 << 30);
}

TEST_F(Match3Test, ACellNoColourFitsCostsAHundredAndOneDrawsAndTheLastDrawStands) {
  // Cell (2,2): left pair G G, lower pair R R.
  // clang-format off
  Lay({"GG.",
       "BYR",
       "YBR"});
  // clang-format on
  struct Case {
    const char* name;
    std::string colours;
  } cases[] = {{"two colours", "RG"}, {"one colour", "R"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->dots.clear();
    for (char colour : c.colours) board->dots.push_back(dotTemplates[colour]->handle());
    engine::Random::Seed(99);
    const int chosen = board->ChooseDot(2, 2);
    const int next = engine::Random::Range(0, 1 << 30);
    EXPECT_EQ(next, NextAfterDraws(static_cast<int>(c.colours.size()), 101));
    EXPECT_TRUE(board->MatchesAt(2, 2, *board->dots[chosen]));
  }
}

TEST_F(Match3Test, ACellWithAFreeColourGetsIt) {
  // Cell (2,2): left pair G G, lower pair mixed: only R fits of the two.
  // clang-format off
  Lay({"GG.",
       "BYR",
       "YBG"});
  // clang-format on
  board->dots = {dotTemplates['R']->handle(), dotTemplates['G']->handle()};
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::Seed(seed);
    EXPECT_EQ(board->ChooseDot(2, 2), 0);
  }
}

TEST_F(Match3Test, AFreshBoardOfFiveColoursHasNoLineAndEveryCellANamedPieceAndTile) {
  MakeBoard(8, 8);
  EXPECT_FALSE(board->CheckForMatches());
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) {
      const std::string name = "( " + std::to_string(c) + ", " + std::to_string(r) + " )";
      SCOPED_TRACE(name);
      const DotController& dot = Dot(c, r);
      EXPECT_EQ(dot.gameObject().name, name);
      EXPECT_EQ(dot.column, c);
      EXPECT_EQ(dot.row, r);
      EXPECT_EQ(dot.transform().parent(), &board->gameObject());
      // The tile and the piece of the cell both carry its name.
      EXPECT_EQ(ShownWithName(name), 2);
    }
  }
  EXPECT_EQ(ShownWithName("tile"), 0) << "tiles are renamed after their cells";
}

TEST_F(Match3Test, OneColourLaysLinesFromTheThirdCellOn) {
  engine::SceneObject& o = world->CreateObject("Board");
  board = o.AddComponent<Board>();
  board->width = 3;
  board->heigth = 3;
  board->dots = {dotTemplates['R']->handle()};
  Frame();
  EXPECT_TRUE(board->CheckForMatches());
  EXPECT_EQ(Tags(), (Rows{"RRR", "RRR", "RRR"}));
}

TEST_F(Match3Test, BoardSizesFromNothingToOneCell) {
  MakeBoard(0, 5);
  EXPECT_EQ(board->allDots.width(), 0);
  EXPECT_EQ(board->allDots.At(0, 0), nullptr);
  EXPECT_EQ(board->gameObject().transform().childCount(), 0);

  MakeBoard(1, 1);
  EXPECT_EQ(board->gameObject().transform().childCount(), 2) << "one tile and one piece";
  EXPECT_EQ(Dot(0, 0).gameObject().name, "( 0, 0 )");
}

TEST_F(Match3Test, PiecesAppearOffsetRowsUpAndFallTogether) {
  MakeBoard(3, 3, 10);
  auto expectAll = [this](float rowsUp) {
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) {
        EXPECT_FLOAT_EQ(Dot(c, r).transform().position().y, static_cast<float>(r) + rowsUp);
      }
    }
  };
  expectAll(10.0f);
  Frame();
  expectAll(4.0f);
  Frames(6);
  expectAll(0.0f);
}

struct Framing {
  int width, heigth;
  engine::Vec2 centre;
  float size;
};
class CameraFraming : public Match3Test, public ::testing::WithParamInterface<Framing> {};

TEST_P(CameraFraming, CentresTheCameraAndFitsTheBoard) {
  const Framing f = GetParam();
  MakeBoard(f.width, f.heigth);
  EXPECT_EQ(camera->transform().position(), f.centre);
  EXPECT_FLOAT_EQ(camera->orthographicSize, f.size);
}

INSTANTIATE_TEST_SUITE_P(Boards, CameraFraming,
                         ::testing::Values(Framing{7, 7, {3.0f, 3.0f}, 8.0f},
                                           Framing{8, 8, {3.5f, 3.5f}, 9.6f},
                                           Framing{7, 9, {3.0f, 4.0f}, 6.0f}));

TEST_F(Match3Test, WithoutABoardTheCameraStaysWhereTheScenePutIt) {
  camera->transform().SetPosition({1.0f, 2.0f});
  Frame();
  EXPECT_EQ(camera->transform().position(), engine::Vec2(1.0f, 2.0f));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

}  // namespace
}  // namespace match3test
