#include "match3/ScoreManager.h"

#include <string>

#include "platform/store/Prefs.h"

void ScoreManager::Awake() { instance = self(); }

void ScoreManager::Start() {
  if (engine::Prefs::HasKey(kHighScoreKey)) highscore = engine::Prefs::GetInt(kHighScoreKey);
  if (auto* label = highscoreText.get()) label->text = "Best Score: " + std::to_string(highscore);
  shownHighscore_ = highscore;
}

void ScoreManager::Update() {
  // The labels are rewritten only when their number changed: same text, no string work in
  // the frames in between.
  if (score != shownScore_) {
    if (auto* label = scoreText.get()) label->text = "Score: " + std::to_string(score);
    shownScore_ = score;
  }
  if (score > highscore) {
    highscore = score;
    engine::Prefs::SetInt(kHighScoreKey, score);
  }
  if (highscore != shownHighscore_) {
    if (auto* label = highscoreText.get()) label->text = "Best Score: " + std::to_string(highscore);
    shownHighscore_ = highscore;
  }
}

void ScoreManager::IncreaseScore(int amountToIncrease) { score += amountToIncrease; }
