/*
 * Plays whole stretches of the memory game through the fixture: a board cleared to its last pair,
 * the best score and the coins, the timer running out, and the pet's needs during play. Open()
 * builds a fresh table, and FindPairs() taps real cards and waits out each try. The tests then
 * read the score, the labels, the pet and the log, so their expected times depend on the fixture's
 * frame length.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/memory/MemoryFixture.h"

namespace {

std::vector<std::string> SortedNames(const std::vector<engine::Sprite>& faces) {
  std::vector<std::string> names;
  for (const auto& f : faces) names.push_back(f.name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(MemoryTest, TheEighthPairDealsTheBoardAnewAndTheScoreRunsOn) {
  Open();
  const std::vector<engine::Sprite> before = game->gameCards;
  // Seven pairs leave one in play, so neither the log line nor the note may show yet.
  FindPairs(7);
  EXPECT_FALSE(engine::Log::Contains("Fim do jogo."));
  EXPECT_FALSE(world->Find("floatingNote"));
  FindPairs(1);

  // Eight pairs at 25 points make 200, and the pair found on the new board brings 225.
  EXPECT_EQ(game->memoryGameScore, 200);
  EXPECT_TRUE(engine::Log::Contains("Fim do jogo."));
  ASSERT_TRUE(world->Find("floatingNote")) << "a cleared board is celebrated";
  EXPECT_EQ(world->Find("floatingNote")->GetComponent<engine::Text>()->text, "Board cleared!");
  EXPECT_EQ(game->countCorrectGuesses, 0);
  EXPECT_EQ(game->gameGuesses, 8);
  ASSERT_EQ(game->btns.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shows(i), kBack);
    EXPECT_EQ(ImageOf(i).color, engine::Color::kWhite);
    EXPECT_TRUE(Card(i).GetComponent<engine::Button>()->interactable);
  }
  EXPECT_EQ(SortedNames(game->gameCards), SortedNames(before)) << "the same faces, reshuffled";
  EXPECT_NE(game->gameCards, before);

  FindPairs(1);
  EXPECT_EQ(game->memoryGameScore, 225);
  EXPECT_EQ(Label("memogryGameScoreText"), "Score: 225");
}

TEST_F(MemoryTest, FourPairsScoreAHundredPayAHundredAndBeatALowerBest) {
  struct Case {
    int storedBest;
    int bestAfter;
  };
  // Four pairs score 100: a stored best of 50 gives way to it, one of 500 stays.
  for (const Case& c : {Case{50, 100}, Case{500, 500}}) {
    SCOPED_TRACE(c.storedBest);
    engine::Prefs::DeleteAll();
    engine::Prefs::SetInt("HighScore", c.storedBest);
    Open();
    const int coins = pet->money;
    FindPairs(4);
    EXPECT_EQ(game->memoryGameScore, 100);
    EXPECT_EQ(pet->money, coins + 100);
    EXPECT_EQ(engine::Prefs::GetInt("HighScore"), c.bestAfter);
    EXPECT_EQ(Label("highscoreText"), "Best Score: " + std::to_string(c.bestAfter));
    // The dispatcher belongs to the fixture and outlives each world, so it is taken off before the
    // world goes and the next Open() adds it again.
    world->RemoveSubsystem(&dispatch);
    world.reset();
  }
}

// A try under way when the time runs out still finishes (the result line keeps the score of
// the moment the time ran out); after that no card turns.
TEST_F(MemoryTest, TheTimeOutShowsTheResultAndLaterTapsDoNothing) {
  TableDef def;
  def.timerSeconds = 5;
  Open(def);
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(deathScreen->activeSelf());
  FindPairs(2);  // about 3.2 s
  Run(1.0);
  const auto [a, b] = APair();
  TapCard(a);
  TapCard(b);  // about 4.3 s
  // This ends about 5.1 s in, past the 5 s limit but only 0.8 s into the third try, so the result
  // counts two pairs, 2 × 25 = 50.
  Run(0.8);
  EXPECT_TRUE(timer->endGame);
  EXPECT_TRUE(deathScreen->activeSelf());
  EXPECT_EQ(PointsText(), "50$");

  Run(1.0);
  EXPECT_EQ(game->memoryGameScore, 75);
  EXPECT_EQ(PointsText(), "50$");
  const int card = Miss().second;
  // The clips are long, so the sound of the last try would still read as playing and hide whether
  // this tap made one.
  Sound(1).Stop();
  TapCard(card);
  EXPECT_EQ(Shows(card), kBack);
  EXPECT_FALSE(Sound(1).isPlaying());
  EXPECT_FALSE(game->firstGuess);
}

TEST_F(MemoryTest, ThePetPlaysEveryFrame) {
  Open();
  pet->_happiness = 50.0f;
  pet->_hunger = 50.0f;
  const float happiness = pet->_happiness;
  const float hunger = pet->_hunger;
  Run(2.0);
  EXPECT_GT(pet->_happiness, happiness);
  EXPECT_LT(pet->_hunger, hunger);
}

}  // namespace
