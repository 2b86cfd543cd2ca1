/*
 * Checks the single try in the memory game: how the cards are dealt, what a pair, a miss and a
 * repeated tap do, and when the next tap counts. Most tests open a table, choose places with
 * APair() or Miss(), tap them and step time in small runs, so that each change is caught between
 * two checks. The shuffle is tested apart, without a world, by counting where the entries land.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/memory/MemoryFixture.h"

namespace {

TEST_F(MemoryTest, DealsTheFirstEightFacesTwiceOnCardsNamedByPlace) {
  Open();
  ASSERT_EQ(game->btns.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(game->btns[static_cast<size_t>(i)]);
    EXPECT_EQ(game->btns[static_cast<size_t>(i)]->gameObject().name, std::to_string(i));
    EXPECT_EQ(Shows(i), kBack);
  }
  const auto places = Places();
  // The table offers nine faces, face0 to face8. Eight names with two places each fill the 16
  // cards, so the ninth face is left out.
  ASSERT_EQ(places.size(), 8u);
  for (int f = 0; f < 8; ++f) EXPECT_EQ(places.at("face" + std::to_string(f)).size(), 2u);
  EXPECT_EQ(game->gameGuesses, 8);
  EXPECT_EQ(game->memoryGameScore, 0);
}

TEST_F(MemoryTest, ShowsScoreAndTheStoredBestOrZero) {
  struct Case {
    bool stored;
    int best;
    const char* shown;
  };
  for (const Case& c : {Case{false, 0, "Best Score: 0"}, Case{true, 300, "Best Score: 300"}}) {
    SCOPED_TRACE(c.shown);
    engine::Prefs::DeleteAll();
    if (c.stored) engine::Prefs::SetInt("HighScore", c.best);
    Open();
    EXPECT_EQ(Label("highscoreText"), c.shown);
    EXPECT_EQ(Label("memogryGameScoreText"), "Score: 0");
    // Opening the table only reads the best score: with nothing stored the label says 0, but no
    // key is written.
    EXPECT_EQ(engine::Prefs::HasKey("HighScore"), c.stored);
    world->RemoveSubsystem(&dispatch);
    world.reset();
  }
}

// Every entry can land on every place, its own included, about equally often: a draw that left
// out the entry itself or the last place would show here.
TEST(MemoryShuffle, EveryEntryReachesEveryPlaceEvenly) {
  // A fixed seed makes the counts the same in each run, so the tolerance below cannot fail now and
  // then.
  engine::Random::Seed(11);
  constexpr int kRounds = 8000;
  const std::vector<std::string> names{"a", "b", "c", "d"};
  std::map<std::string, std::vector<int>> landed;
  for (int round = 0; round < kRounds; ++round) {
    // The list starts in the same order each round; shuffling the previous result again would no
    // longer show where an entry goes from its own place.
    std::vector<engine::Sprite> list;
    for (const auto& n : names) list.push_back({.name = n});
    GameController::Shuffle(list);
    ASSERT_EQ(list.size(), names.size());
    for (size_t place = 0; place < list.size(); ++place) {
      auto& counts = landed[list[place].name];
      // Makes four zero counters the first time a name is seen and changes nothing later.
      counts.resize(names.size());
      ++counts[place];
    }
  }
  ASSERT_EQ(landed.size(), names.size()) << "the shuffle lost or made up entries";
  for (const auto& [name, counts] : landed) {
    for (size_t place = 0; place < counts.size(); ++place) {
      SCOPED_TRACE(name + " at " + std::to_string(place));
      // An even draw lands about 2000 of 8000 times on each place, and 0.03 allows 240 either way.
      // A draw that never left an entry in its own place would give 0 there and about 0.33
      // elsewhere, far outside.
      EXPECT_NEAR(counts[place] / double(kRounds), 0.25, 0.03);
    }
  }
}

TEST_F(MemoryTest, APairShowsForAMomentThenVanishesScoresAndPays) {
  Open();
  const int coins = pet->money;
  const auto [a, b] = APair();
  const std::string face = game->gameCards[static_cast<size_t>(a)].name;
  TapCard(a);
  EXPECT_EQ(Shows(a), face);
  EXPECT_TRUE(Sound(1).isPlaying());
  Run(0.2);
  TapCard(b);
  EXPECT_EQ(Shows(b), face);
  // Twelve frames of waiting and the two of the tap would have brought the first sound to about
  // 0.23 s, so a time below 0.05 means it was started afresh.
  EXPECT_LT(Sound(1).time(), 0.05) << "the second card sounds again";

  // Times count from the second tap. The match sound comes between 0.65 and 0.75 s; the cards
  // vanish and the points and coins arrive between 1.15 and 1.25 s.
  Run(0.65);
  EXPECT_FALSE(Sound(2).isPlaying());
  Run(0.1);  // 0.75 s
  EXPECT_TRUE(Sound(2).isPlaying());
  EXPECT_FALSE(Vanished(a));
  EXPECT_EQ(game->memoryGameScore, 0);
  Run(0.4);  // 1.15 s
  EXPECT_FALSE(Vanished(a));
  Run(0.1);  // 1.25 s
  EXPECT_TRUE(Vanished(a));
  EXPECT_TRUE(Vanished(b));
  EXPECT_EQ(game->memoryGameScore, 25);
  EXPECT_EQ(pet->money, coins + 25);
  EXPECT_EQ(Label("memogryGameScoreText"), "Score: 25");
  EXPECT_EQ(Label("highscoreText"), "Best Score: 25");

  // The found pair is no longer interactable, so Miss() picks from the cards still in play. The
  // try settles at 1.5 s, a quarter of a second from here.
  ExpectTapsWaitForTheTryToSettle(Miss().second);
}

TEST_F(MemoryTest, AMissTurnsBothBackAfterAMomentAndTapsWaitMeanwhile) {
  Open();
  const auto [a, b] = Miss();
  TapCard(a);
  TapCard(b);
  // A miss turns back between 1.05 and 1.15 s but settles only at 1.4 s, so for a while both cards
  // are face down and taps are still ignored.
  Run(1.05);
  EXPECT_NE(Shows(a), kBack);
  EXPECT_NE(Shows(b), kBack);
  EXPECT_FALSE(Sound(2).isPlaying());
  Run(0.1);  // 1.15 s
  EXPECT_EQ(Shows(a), kBack);
  EXPECT_EQ(Shows(b), kBack);
  EXPECT_FALSE(Vanished(a));
  EXPECT_EQ(game->memoryGameScore, 0);

  ExpectTapsWaitForTheTryToSettle(a);
}

TEST_F(MemoryTest, TheSameCardTwiceIsAMissOnItself) {
  Open();
  const int card = Miss().first;
  TapCard(card);
  TapCard(card);
  // The second tap counts as the second guess, although the card is already up. Its name equals
  // itself, yet it must not score as a pair.
  EXPECT_TRUE(game->secondGuess);
  Run(1.05);
  EXPECT_NE(Shows(card), kBack);
  Run(0.1);
  EXPECT_EQ(Shows(card), kBack);
  EXPECT_FALSE(Vanished(card));
  EXPECT_EQ(game->memoryGameScore, 0);
  EXPECT_FALSE(Sound(2).isPlaying());
}

TEST_F(MemoryTest, AThirdTapWhileTwoAreUpIsIgnored) {
  Open();
  const auto [a, b] = Miss();
  // Takes the lowest place that is neither a nor b, at most 2.
  int third = 0;
  while (third == a || third == b) ++third;
  TapCard(a);
  TapCard(b);
  Sound(1).Stop();
  TapCard(third);
  EXPECT_EQ(Shows(third), kBack);
  EXPECT_FALSE(Sound(1).isPlaying());
  Run(kMissSettles);
  EXPECT_FALSE(game->firstGuess);
  EXPECT_FALSE(game->secondGuess);
}

// Identity is the face's name, not its picture: two different sprites named alike match.
TEST_F(MemoryTest, FacesWithEqualNamesMatchWhateverTheyLookLike) {
  TableDef def;
  def.faces[0] = {.name = "twin", .emoji = "\xF0\x9F\x90\xB6"};
  def.faces[1] = {.name = "twin", .emoji = "\xF0\x9F\x90\xB1"};
  Open(def);
  int dog = -1;
  int cat = -1;
  // Places() groups by name and cannot tell the twins apart, so the two cards are found by
  // picture. Each picture lies on two cards and the last one seen is kept.
  for (size_t i = 0; i < game->gameCards.size(); ++i) {
    const std::string& emoji = game->gameCards[i].emoji;
    if (emoji == def.faces[0].emoji) dog = static_cast<int>(i);
    if (emoji == def.faces[1].emoji) cat = static_cast<int>(i);
  }
  ASSERT_GE(dog, 0);
  ASSERT_GE(cat, 0);
  TapCard(dog);
  TapCard(cat);
  Run(kPairSettles);
  EXPECT_TRUE(Vanished(dog));
  EXPECT_TRUE(Vanished(cat));
  EXPECT_EQ(game->memoryGameScore, 25);
}

}  // namespace
