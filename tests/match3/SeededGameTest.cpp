#include <algorithm>
#include <vector>

#include "Match3Fixture.h"

namespace match3test {
namespace {

// Long seeded games on a full-size board, played by a brisk player who swipes the first hinted
// move a third of a second after the board takes swipes again, cascades or not. Overlapping
// cascades and swipes during them bring many steps due in one frame; whatever they do, no
// piece may end up in no cell or on top of another.
TEST_F(Match3Test, LongSeededGamesKeepOnePiecePerCell) {
  constexpr int kFramesBetweenSwipes = 20;
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(static_cast<uint32_t>(seed));
    // The game before goes: its board and the refilled pieces, which are not the board's.
    for (DotController* dot : world->FindObjectsOfType<DotController>()) {
      engine::Destroy(dot->gameObject());
    }
    if (board) engine::Destroy(board->gameObject());
    timer->counterValue = 0;
    MakeBoard(8, 8, 9);
    size_t mostPieces = 0;
    int idle = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
      const bool ready = ++idle > kFramesBetweenSwipes && board->currentState == GameState::move;
      const std::vector<DotController*> moves =
          ready ? hints->FindAllMatches() : std::vector<DotController*>{};
      if (!moves.empty()) {
        const DotController& dot = *moves.front();
        const bool right = dot.column < 7 && board->SwitchAndCheck(dot.column, dot.row, kRight);
        const engine::Vec2 at = dot.transform().position();
        engine::Input::FeedPointerButton(0, true, ScreenAt(at));
        Frame();
        engine::Input::FeedPointerButton(0, false, ScreenAt(at + (right ? kRight : kUp) * 2.0f));
        idle = 0;
      }
      Frame();
      mostPieces = std::max(mostPieces, world->FindObjectsOfType<DotController>().size());
    }
    EXPECT_GT(scores->score, 1000) << "the player kept scoring";
    EXPECT_LE(mostPieces, 64u);
    Run(6.0);
    ExpectEveryPieceInItsOwnCell();
    EXPECT_EQ(world->FindObjectsOfType<DotController>().size(), 64u);
  }
}

}  // namespace
}  // namespace match3test
