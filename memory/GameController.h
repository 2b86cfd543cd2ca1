#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/view/Button.h"
#include "platform/view/Image.h"
#include "platform/view/Sprite.h"
#include "platform/view/Text.h"

// The memory game: the player turns two cards at a time; a pair of equal faces scores 25 and
// pays the pet 25 coins. When the board's last pair is found the cards turn face down, are
// shuffled and play goes on with the score running on, until the game timer ends the visit.
// The pet plays every frame while the scene is open.
//
// A card's identity is its face sprite's name: two cards match when their faces have equal
// names and they lie at different places. A card's place is the number in its button's name,
// the same index in `btns` and in `gameCards` (AddButtons names them in creation order).
//
// One try, from the second tap:
//   0.0 s  second card shown; taps ignored from here
//   0.7 s  pair: sound 2 ... 1.2 s  both cards vanish, score and coins, board check
//          miss: ...           1.1 s  both cards face down
//   +0.3 s next try may begin (1.5 s after a pair, 1.4 s after a miss)
//
// Once the game timer has run out, a tap on a card does nothing: the end panel lies over the
// board and the result line has been written, so nothing may turn, score or pay after it. A
// check already under way when the time runs out still finishes, as a cascade does on the
// match-three board.
class GameController : public engine::Behaviour<GameController> {
 public:
  // Where the best score of all memory games is kept.
  static constexpr const char* kHighscoreKey = "HighScore";
  static inline engine::Handle<GameController> instance;

  static constexpr int kPairPoints = 25;
  static constexpr int kPairCoins = 25;
  static constexpr float kShowBothSeconds = 0.7f;
  static constexpr float kPairSoundSeconds = 0.5f;
  static constexpr float kMissShowSeconds = 0.4f;
  static constexpr float kSettleSeconds = 0.3f;

  // The card buttons; the button at place i is the card at place i. Filled at start.
  std::vector<engine::Handle<engine::Button>> btns;
  // The card back. Set in the scene.
  engine::Sprite bgImage;
  // The card faces; the first btns.size() / 2 are dealt. Set in the scene.
  std::vector<engine::Sprite> cards;
  // The dealt faces: entry i is the face of the card at place i.
  std::vector<engine::Sprite> gameCards;

  // A first / second card of the current try is face up.
  bool firstGuess = false;
  bool secondGuess = false;
  // Pairs found on this board, and pairs a board holds (dealt faces / 2).
  int countCorrectGuesses = 0;
  int gameGuesses = 0;
  int firstGuessIndex = 0;
  int secondGuessIndex = 0;
  // Face names of the try's two cards.
  std::string firstGuessCard;
  std::string secondGuessCard;

  // Score of this visit; held out through `TimedGame` for the game timer's end panel.
  int memoryGameScore = 0;
  // Best score ever, kept under "HighScore".
  int highscore = 0;
  engine::Handle<engine::Text> highscoreText;
  engine::Handle<engine::Text> memogryGameScoreText;

  // Tap handler of every card: the tapped card is the control just selected.
  void PickACard();
  // Fisher-Yates: entry i swaps with one drawn from i to the end, itself included.
  static void Shuffle(std::vector<engine::Sprite>& list);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void GetButtons();
  void AddListeners();
  void AddGameCards();
  engine::Routine CheckIfCardsMatch();
  void CheckIfGameIsFinished();

  // The place named by the selected control, or -1 when it names no dealt card.
  int SelectedPlace() const;
  // Null when the place holds no live card.
  engine::Button* ButtonAt(int place) const;
  engine::Image* ImageAt(int place) const;
  void ShowFace(int place);
  void ShowBack(int place);
  void ShowScore();
  void ShowHighscore();
};
