/*
 * Checks when a hint appears, where it lies and what takes it away. The fixture's delay of 1000 s
 * keeps hints off, so the tests set both hintDelay, the length of a wait, and hintDelaySeconds,
 * what is left of the current one; 0 there makes a search due in the next frame.
 */
#include <string>
#include <vector>

#include "Match3Fixture.h"

namespace match3test {
namespace {

using Rows = std::vector<std::string>;

TEST_F(Match3Test, TheHintLiesOnTheLeftOrLowerPieceOfTheOnlyMove) {
  const struct {
    const char* name;
    Rows layout;
  } cases[] = {
      {"swap up from (0,0) makes the bottom row", {"GBY", "RPG", "BRR"}},
      {"swap right from (0,0) makes the left column", {"RGY", "RPB", "BRG"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lay(c.layout);
    // (0,0) is the B at the lower left, since rows are laid top first. The list must hold it
    // alone, so a second move would fail here.
    EXPECT_EQ(hints->FindAllMatches(), std::vector<DotController*>{&Dot(0, 0)});
    hints->hintDelay = 1.0f;
    hints->hintDelaySeconds = 1.0f;
    Run(0.9);
    EXPECT_FALSE(hints->currentHint);
    Run(0.15);
    ASSERT_TRUE(hints->currentHint);
    EXPECT_EQ(hints->currentHint->transform().position(), engine::Vec2(0.0f, 0.0f));
    EXPECT_GT(hints->hintDelaySeconds, 0.9f) << "the wait starts over";
    hints->DestroyHint();
    Frame();
  }
}

TEST_F(Match3Test, APressOnAnyPieceTakesTheHintAwayAndRestartsTheWait) {
  Lay({"GBY", "RPG", "BRR"});
  hints->hintDelay = 1.0f;
  hints->hintDelaySeconds = 0.0f;
  Frame();
  ASSERT_TRUE(hints->currentHint);
  Run(0.5);
  EXPECT_TRUE(hints->currentHint) << "the countdown runs on below 0 while a hint is shown";
  EXPECT_LT(hints->hintDelaySeconds, 1.0f);

  // The top right piece, not the hinted one. The wait is reset before this frame's step is taken
  // off: 1 - 1/60, about 0.983.
  engine::Input::FeedPointerButton(0, true, ScreenAt({2.0f, 2.0f}));
  Frame();
  EXPECT_FALSE(hints->currentHint);
  EXPECT_NEAR(hints->hintDelaySeconds, 1.0f - kFrameSeconds, 1e-4);
  engine::Input::FeedPointerButton(0, false, ScreenAt({2.0f, 2.0f}));
  Frame();

  // A press while no hint is shown leaves the countdown alone.
  Run(0.5);
  const float left = hints->hintDelaySeconds;
  engine::Input::FeedPointerButton(0, true, ScreenAt({2.0f, 2.0f}));
  Frame();
  // About 0.45; a reset would give 0.983.
  EXPECT_NEAR(hints->hintDelaySeconds, left - kFrameSeconds, 1e-4);
}

TEST_F(Match3Test, ABoardWithoutMovesShowsNoHintAndTriesAgainEveryDelay) {
  // No colour occurs three times, so no swap can make a line.
  Lay({"RGB", "YPR", "GBY"});
  hints->hintDelay = 1.0f;
  hints->hintDelaySeconds = 0.0f;
  Frame();
  EXPECT_FALSE(hints->currentHint);
  EXPECT_FLOAT_EQ(hints->hintDelaySeconds, 1.0f);
}

}  // namespace
}  // namespace match3test
