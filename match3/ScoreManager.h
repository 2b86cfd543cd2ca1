#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/Text.h"

// The match-three game's score and the best score of all games, kept in the preferences store
// under "HighScore3Dot". The labels are refreshed every frame; a new best is written in every
// frame in which the score passes it, so it is never lost to a quit in mid-game.
class ScoreManager : public engine::Behaviour<ScoreManager> {
 public:
  static inline engine::Handle<ScoreManager> instance;
  static constexpr const char* kHighScoreKey = "HighScore3Dot";

  // "Score: " and the score.
  engine::Handle<engine::Text> scoreText;
  // "Best Score: " and the best score.
  engine::Handle<engine::Text> highscoreText;
  // Score of the current game.
  int score = 0;

  // Adds to the score; the clearing calls it once per cleared piece.
  void IncreaseScore(int amountToIncrease);
  int Highscore() const { return highscore; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Best score of all games.
  int highscore = 0;
  // The numbers the labels show now; the score label is first written in the first frame.
  int shownScore_ = -1;
  int shownHighscore_ = -1;
};
