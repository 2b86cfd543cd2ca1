/*
 * Drives the clock, score and restart code through simulated frames, mostly of 1/60 s, and checks
 * the labels, the end panel and the stored best score. The counter and the stored best are set
 * before Lay, because Lay already runs two frames. Time checks keep a few frames away from the
 * whole second, which leaves room for those two and for rounding.
 */
#include <string>

#include "Match3Fixture.h"
#include "shell/FillImageTimer.h"

namespace match3test {
namespace {

TEST_F(Match3Test, TheGameEndsWhenTheLastSecondIsTakenOff) {
  timer->counterValue = 3;
  Lay({"RGB", "GBY", "YRG"});  // two frames
  // 174 frames, 176 with Lay's two, come to about 2.93 s: two seconds are off and one is left. The
  // next nine frames pass 3 s.
  Run(2.9);
  EXPECT_FALSE(timer->endGame);
  EXPECT_EQ(timer->currentCounterValue, 1);
  EXPECT_FALSE(deathScreen->activeSelf());
  Run(0.15);
  EXPECT_TRUE(timer->endGame);
  EXPECT_EQ(timer->currentCounterValue, 0);
  EXPECT_TRUE(deathScreen->activeSelf());
  EXPECT_EQ(matchScore->text, "0$") << "nothing was cleared";
  EXPECT_TRUE(engine::Log::Contains("0", engine::LogLevel::Info));
  Run(2.0);
  EXPECT_EQ(timer->currentCounterValue, 0) << "the timer stops at 0";
}

TEST_F(Match3Test, AGameOfNoSecondsNeverEnds) {
  timer->counterValue = 0;
  Lay({"RGB", "GBY", "YRG"});
  Run(3.0);
  EXPECT_FALSE(timer->endGame);
  EXPECT_FALSE(deathScreen->activeSelf());
  // Still the text from SetUp, so no result was written.
  EXPECT_EQ(matchScore->text, "scene text");
}

TEST_F(Match3Test, ALongFrameTakesOffOneSecondOnly) {
  timer->counterValue = 10;
  Lay({"RGB", "GBY", "YRG"});
  // With Lay's two short frames the time is about 0.93 s after three of these and 1.23 s after the
  // fourth, so just one second is due.
  world->Frame(0.3f);
  world->Frame(0.3f);
  world->Frame(0.3f);
  world->Frame(0.3f);
  EXPECT_EQ(timer->currentCounterValue, 9);
}

TEST_F(Match3Test, TheResultLineKeepsTheScoreOfTheMomentTimeRanOut) {
  timer->counterValue = 1;
  Lay({"RGB", "GBY", "YRG"});
  scores->IncreaseScore(27);
  Run(1.05);
  ASSERT_TRUE(timer->endGame);
  EXPECT_EQ(matchScore->text, "27$");
  // Scoring still works after the end: the running label goes on to 27 + 9 = 36.
  scores->IncreaseScore(9);
  Frame();
  EXPECT_EQ(matchScore->text, "27$");
  EXPECT_EQ(scoreText->text, "Score: 36");
}

TEST_F(Match3Test, TheBestScoreIsWrittenInEveryFrameTheScorePassesIt) {
  engine::Prefs::SetInt(ScoreManager::kHighScoreKey, 10);
  Lay({"RGB", "GBY", "YRG"});
  EXPECT_EQ(highscoreText->text, "Best Score: 10");
  // 9 stays below the stored 10; 9 + 3 = 12 passes it, and 12 + 6 = 18 passes the 12 just stored.
  scores->IncreaseScore(9);
  Frame();
  EXPECT_EQ(scoreText->text, "Score: 9");
  EXPECT_EQ(engine::Prefs::GetInt(ScoreManager::kHighScoreKey), 10);
  EXPECT_EQ(highscoreText->text, "Best Score: 10");
  scores->IncreaseScore(3);
  Frame();
  EXPECT_EQ(engine::Prefs::GetInt(ScoreManager::kHighScoreKey), 12);
  EXPECT_EQ(highscoreText->text, "Best Score: 12");
  scores->IncreaseScore(6);
  Frame();
  EXPECT_EQ(engine::Prefs::GetInt(ScoreManager::kHighScoreKey), 18);
  EXPECT_EQ(highscoreText->text, "Best Score: 18");
}

TEST_F(Match3Test, AFirstGameStartsFromABestOfZeroAndWritesNothingUntilItScores) {
  Lay({"RGB", "GBY", "YRG"});
  EXPECT_EQ(highscoreText->text, "Best Score: 0");
  EXPECT_EQ(scoreText->text, "Score: 0");
  // Tells a best that was never stored from a stored 0, which the label would show alike.
  EXPECT_FALSE(engine::Prefs::HasKey(ScoreManager::kHighScoreKey));
}

TEST_F(Match3Test, RestartDealsAFreshBoardAndRunsTheFullTimeFromScoreZero) {
  engine::Prefs::SetInt(ScoreManager::kHighScoreKey, 50);
  timer->counterValue = 2;
  auto* countdown = world->CreateObject("Countdown").AddComponent<FillImageTimer>();
  // clang-format off
  Lay({"RGBYP",
       "GBYPR",
       "BYPRG"});
  // clang-format on
  const engine::Handle<DotController> old = Dot(0, 0).self();
  scores->IncreaseScore(60);
  Run(2.0);
  ASSERT_TRUE(timer->endGame);
  Frame();
  ASSERT_EQ(engine::Prefs::GetInt(ScoreManager::kHighScoreKey), 60);
  // Changed by hand so that the 60 read below must come from the restart.
  countdown->sec = 0;

  timer->RestartGame();
  EXPECT_FALSE(deathScreen->activeSelf());
  EXPECT_FALSE(timer->endGame);
  EXPECT_EQ(timer->currentCounterValue, 2);
  EXPECT_EQ(scores->score, 0);
  EXPECT_EQ(countdown->sec, 60);
  // Set after the restart, so the move seen a frame later is not left over from it.
  board->currentState = GameState::wait;
  Frame();
  EXPECT_FALSE(old);
  EXPECT_EQ(Dot(0, 0).gameObject().name, "( 0, 0 )");
  EXPECT_EQ(board->currentState, GameState::move) << "the dealt pieces free the board";
  EXPECT_EQ(scoreText->text, "Score: 0");
  EXPECT_EQ(highscoreText->text, "Best Score: 60");
  EXPECT_EQ(engine::Prefs::GetInt(ScoreManager::kHighScoreKey), 60);
  // 115 frames since the restart, about 1.92 s, fall short of the full 2 s; 12 more pass it.
  Run(1.9);
  EXPECT_FALSE(timer->endGame);
  Run(0.2);
  EXPECT_TRUE(timer->endGame);
  EXPECT_EQ(matchScore->text, "0$");
}

}  // namespace
}  // namespace match3test
