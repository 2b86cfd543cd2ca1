#include <optional>
#include <string>
#include <vector>

#include "Match3Fixture.h"

namespace match3test {
namespace {

using Rows = std::vector<std::string>;

// Swiping (3,4) left makes R R R in the top row; nothing else lines up, before or after.
// clang-format off
const Rows kTopRowSwap = {"RRGRB",
                          "GBYPG",
                          "YPBGY",
                          "BGPYB",
                          "PYGBP"};
// clang-format on

TEST_F(Match3Test, ASwapThatClearsThreePaysNineAndGivesTheBoardBackAfterOneAndThreeQuarterSeconds) {
  Lay(kTopRowSwap);
  const int coinsBefore = pet->money;
  DotController& swiped = Dot(3, 4);
  Swipe(3, 4, kLeft);  // the release frame: moment zero
  EXPECT_EQ(board->currentState, GameState::wait);
  EXPECT_EQ(board->currentDot.get(), &swiped);
  hints->MarkHint();
  ASSERT_TRUE(hints->currentHint);

  Frames(29);
  EXPECT_EQ(scores->score, 0);
  Frame();  // 0.5 s: cleared
  EXPECT_EQ(scores->score, 9);
  EXPECT_EQ(pet->money, coinsBefore + 9);
  EXPECT_EQ(Tags(), (Rows{"...GB", "GBYPG", "YPBGY", "BGPYB", "PYGBP"}));
  EXPECT_EQ(ShownWithName("destroyEffect"), 3);

  Frames(15);  // 0.75 s: refilled
  EXPECT_EQ(Tags()[0].substr(3), "GB");
  EXPECT_EQ(Tags()[0].find('.'), std::string::npos);
  EXPECT_EQ(board->currentState, GameState::wait);
  Frame();  // the refilled pieces' first frame frees the board while the routine goes on
  EXPECT_EQ(board->currentState, GameState::move);

  Frames(58);  // just before 1.75 s
  EXPECT_EQ(ShownWithName("destroyEffect"), 0) << "effects last half a second";
  EXPECT_TRUE(hints->currentHint);
  Frame();  // 1.75 s: the refill routine ends and takes the hint away
  EXPECT_FALSE(hints->currentHint);
  EXPECT_EQ(scores->score, 9) << "no cascade on this board";
  EXPECT_EQ(board->streakValue, 1);
  EXPECT_EQ(board->currentDot.get(), nullptr);
}

TEST_F(Match3Test, AFailedSwapGoesBackAfterHalfASecondAndTheNextSwipeIsTakenAtOneSecond) {
  Lay(kTopRowSwap);
  DotController& purple = Dot(0, 0);
  DotController& yellow = Dot(1, 0);
  Swipe(0, 0, kRight);
  EXPECT_EQ(purple.column, 1);
  EXPECT_EQ(yellow.column, 0);
  Frames(29);
  EXPECT_EQ(purple.column, 1);
  Frame();  // 0.5 s: nothing marked, back they go
  EXPECT_EQ(purple.column, 0);
  EXPECT_EQ(yellow.column, 1);
  EXPECT_EQ(board->currentState, GameState::wait);
  Frames(29);
  EXPECT_EQ(board->currentState, GameState::wait);
  Frame();  // 1 s
  EXPECT_EQ(board->currentState, GameState::move);
  EXPECT_EQ(board->currentDot.get(), nullptr);
  EXPECT_EQ(Tags(), kTopRowSwap);
  EXPECT_EQ(scores->score, 0);

  DotController& next = Dot(3, 4);
  Swipe(3, 4, kLeft);
  EXPECT_EQ(board->currentState, GameState::wait) << "the next swipe is taken";
  EXPECT_EQ(next.column, 2);
}

TEST_F(Match3Test, TwoPiecesOfOneColourThatMakeNoLineAreSwappedBack) {
  // clang-format off
  Lay({"RRB",
       "GBY",
       "YGB"});
  // clang-format on
  DotController& left = Dot(0, 2);
  Swipe(0, 2, kRight);
  Run(1.0);
  EXPECT_EQ(left.column, 0);
  EXPECT_EQ(board->currentState, GameState::move);
}

TEST_F(Match3Test, PressesShorterThanTheResistanceAreNoSwipe) {
  Lay(kTopRowSwap);
  Swipe(2, 2, kRight, 1.0f);
  EXPECT_EQ(board->currentState, GameState::move);
  EXPECT_EQ(Dot(2, 2).column, 2);
  EXPECT_EQ(board->currentDot.get(), nullptr);
}

TEST_F(Match3Test, ASwipeAtExactlyMinusFortyFiveDegreesMovesNothingButIsRemembered) {
  Lay(kTopRowSwap);
  DotController& dot = Dot(2, 2);
  board->currentState = GameState::move;
  dot.firstTouchPos = {2.0f, 2.0f};
  dot.finalTouchPos = {3.5f, 0.5f};
  dot.CalculateAngle();
  EXPECT_EQ(dot.swipeAngle, -45.0f);
  EXPECT_EQ(dot.column, 2);
  EXPECT_EQ(dot.row, 2);
  EXPECT_FALSE(dot.otherDot);
  EXPECT_EQ(board->currentState, GameState::move);
  EXPECT_EQ(board->currentDot.get(), &dot);
}

TEST_F(Match3Test, ASwipeOffTheEdgeMovesNothing) {
  Lay(kTopRowSwap);
  Swipe(4, 2, kRight);
  EXPECT_EQ(Dot(4, 2).column, 4);
  EXPECT_EQ(board->currentState, GameState::move);
  EXPECT_EQ(board->currentDot.get(), &Dot(4, 2));
}

TEST_F(Match3Test, ASwipeTowardsACellWithoutAPieceIsRefused) {
  // clang-format off
  Lay({"RGB",
       "G.Y",
       "YGB"});
  // clang-format on
  DotController& dot = Dot(0, 1);
  Swipe(0, 1, kRight);
  EXPECT_EQ(dot.column, 0);
  EXPECT_FALSE(dot.otherDot);
  EXPECT_EQ(board->currentState, GameState::move);
  Run(1.0);
  EXPECT_EQ(Tags(), (Rows{"RGB", "G.Y", "YGB"}));
}

// Swipes are taken during a cascade. Here a collapse moves the partner of a failed swap before
// it settles: the swap back sends the swiped piece after it, not onto the piece that has fallen
// into its former cell.
TEST_F(Match3Test, AFailedSwapWhosePartnerFellMeanwhileGoesBackToThePartnersNewCell) {
  // clang-format off
  Lay({"GYB",
       "RBG",
       "YGR",
       "BRY"});
  // clang-format on
  board->dots = {dotTemplates['P']->handle()};
  const engine::Handle<DotController> swiped = Dot(0, 2).self();
  const engine::Handle<DotController> partner = Dot(1, 2).self();
  const engine::Handle<DotController> above = Dot(0, 3).self();
  Swipe(0, 2, kRight);
  Dot(0, 0).isMatched = true;
  board->DestroyMatches();
  ASSERT_EQ(partner->row, 1) << "fallen by one";
  Run(0.65);  // swapped back at 0.5 s
  EXPECT_EQ(Dot(0, 1).self(), swiped);
  EXPECT_EQ(Dot(1, 2).self(), partner);
  EXPECT_EQ(Dot(0, 2).self(), above);
  ExpectEveryPieceInItsOwnCell();
}

// The first marked piece of a clearance goes even when it has just been made special. When that
// is a swiped piece whose failed swap settles in the same frame, nothing is swapped back.
TEST_F(Match3Test, ASwipedPieceClearedAsItsSwapSettlesLeavesItsPartnerInPlace) {
  Lay(kTopRowSwap);
  const engine::Handle<DotController> swiped = Dot(0, 0).self();
  const engine::Handle<DotController> partner = Dot(1, 0).self();
  Swipe(0, 0, kRight);
  Frames(29);
  for (int column = 1; column < 5; ++column) finder->AddToListAndMatch(Dot(column, 0));
  board->DestroyMatches();  // the swiped piece is met first: made a row bomb, and removed
  Frame();                  // 0.5 s: the swap settles
  EXPECT_FALSE(swiped);
  EXPECT_EQ(Dot(0, 0).self(), partner);
  Run(3.0);
  ExpectEveryPieceInItsOwnCell();
}

// A swipe released in the very frame after a swap back, on one of its two pieces, while a
// cascade keeps the board open: the new swap takes its cells although neither piece has moved.
TEST_F(Match3Test, ASwipeRightAfterASwapBackSwapsThePairAgainCleanly) {
  Lay(kTopRowSwap);
  const engine::Handle<DotController> swiped = Dot(0, 0).self();
  const engine::Handle<DotController> partner = Dot(1, 0).self();
  Swipe(0, 0, kRight);
  Frames(29);
  board->currentState = GameState::move;  // as the pieces of a cascade's refill do
  engine::Input::FeedPointerButton(0, true, ScreenAt({1.0f, 0.0f}));
  Frame();  // 0.5 s: swapped back, the pieces not yet moving
  engine::Input::FeedPointerButton(0, false, ScreenAt({3.0f, 0.0f}));
  Frame();
  EXPECT_EQ(Dot(1, 0).self(), swiped);
  EXPECT_EQ(Dot(0, 0).self(), partner);
  Run(1.5);
  ExpectEveryPieceInItsOwnCell();
}

struct AngleCase {
  float angle;
  int column, row;
  // The step taken, or none.
  std::optional<engine::Vec2> step;
};
class SwipeAngles : public Match3Test, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(SwipeAngles, PickTheNeighbourByTheTable) {
  const AngleCase a = GetParam();
  // clang-format off
  Lay({"RGB",
       "GBY",
       "YRG"});
  // clang-format on
  DotController& dot = Dot(a.column, a.row);
  board->currentState = GameState::wait;
  dot.swipeAngle = a.angle;
  dot.MovePieces();
  if (a.step) {
    EXPECT_EQ(dot.column, a.column + static_cast<int>(a.step->x));
    EXPECT_EQ(dot.row, a.row + static_cast<int>(a.step->y));
    ASSERT_TRUE(dot.otherDot);
    EXPECT_EQ(board->allDots.At(dot.column, dot.row), &dot) << "the two exchange cells at once";
    EXPECT_EQ(board->allDots.At(a.column, a.row), dot.otherDot.get());
    EXPECT_EQ(board->currentState, GameState::wait);
  } else {
    EXPECT_EQ(dot.column, a.column);
    EXPECT_EQ(dot.row, a.row);
    EXPECT_EQ(board->currentState, GameState::move);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwipeAngles,
    ::testing::Values(
        AngleCase{0.0f, 1, 1, engine::Vec2{1, 0}}, AngleCase{45.0f, 1, 1, engine::Vec2{1, 0}},
        AngleCase{45.01f, 1, 1, engine::Vec2{0, 1}}, AngleCase{135.0f, 1, 1, engine::Vec2{0, 1}},
        AngleCase{135.01f, 1, 1, engine::Vec2{-1, 0}}, AngleCase{180.0f, 1, 1, engine::Vec2{-1, 0}},
        AngleCase{-135.0f, 1, 1, engine::Vec2{-1, 0}},
        AngleCase{-134.99f, 1, 1, engine::Vec2{0, -1}},
        AngleCase{-45.01f, 1, 1, engine::Vec2{0, -1}}, AngleCase{-45.0f, 1, 1, std::nullopt},
        AngleCase{-44.99f, 1, 1, engine::Vec2{1, 0}}, AngleCase{0.0f, 2, 1, std::nullopt},
        AngleCase{90.0f, 1, 2, std::nullopt}, AngleCase{180.0f, 0, 1, std::nullopt},
        AngleCase{-90.0f, 1, 0, std::nullopt}));

TEST_F(Match3Test, SwipesAreRefusedOnceTheGameHasEnded) {
  Lay(kTopRowSwap);
  timer->endGame = true;
  Swipe(3, 4, kLeft);
  EXPECT_EQ(Dot(3, 4).column, 3);
  EXPECT_EQ(board->currentState, GameState::move);
}

TEST_F(Match3Test, PressesWhileTheBoardWaitsAreIgnoredButTakeTheHintAway) {
  Lay(kTopRowSwap);
  board->currentState = GameState::wait;
  hints->MarkHint();
  Swipe(3, 4, kLeft);
  EXPECT_FALSE(hints->currentHint);
  EXPECT_EQ(Dot(3, 4).column, 3);
  EXPECT_EQ(board->currentState, GameState::wait);
}

TEST_F(Match3Test, AMovingPieceSearchesInEachFrameItMovesAndTakesItsCell) {
  struct Case {
    float distance;
    int movingFrames;
  } cases[] = {{1.0f, 3}, {10.0f, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    Lay(kTopRowSwap);
    Run(0.2);  // the searches of the case before have run
    DotController& dot = Dot(2, 2);
    board->allDots(2, 2) = nullptr;
    dot.transform().SetPosition({2.0f, 2.0f + c.distance});
    const int routinesBefore = world->routineCount();
    for (int frame = 1; frame <= c.movingFrames; ++frame) {
      Frame();
      EXPECT_EQ(board->allDots.At(2, 2), &dot);
      EXPECT_EQ(world->routineCount(), routinesBefore + frame)
          << "one search per moving frame, each pending 0.1 s";
      EXPECT_NE(dot.transform().position().y, 2.0f);
    }
    Frame();
    EXPECT_EQ(dot.transform().position(), engine::Vec2(2.0f, 2.0f)) << "lands";
  }
}

TEST_F(Match3Test, TheSecondaryButtonMakesAColourBombThatKeepsItsColour) {
  Lay(kTopRowSwap);
  DotController& dot = Dot(2, 2);
  engine::Input::FeedPointerButton(1, true, ScreenAt({2.0f, 2.0f}));
  Frame();
  engine::Input::FeedPointerButton(1, false, ScreenAt({2.0f, 2.0f}));
  Frame();
  EXPECT_TRUE(dot.isColorBomb);
  EXPECT_EQ(dot.gameObject().tag, "B");
  EXPECT_EQ(ChildrenNamed(dot, "colorBomb"), 1);
}

}  // namespace
}  // namespace match3test
