#include "match3/EndGameManager.h"

#include <string>

#include "kit/TimedGame.h"
#include "match3/Board.h"
#include "match3/ScoreManager.h"
#include "pet/PetController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "shell/FillImageTimer.h"

namespace {

// The countdown display runs on its own clock; a restart gives it a fresh minute to show.
constexpr int kCountdownRestartSeconds = 60;

std::string Result(int score) { return std::to_string(score) + "$"; }

}  // namespace

void EndGameManager::Awake() {
  instance = self();
  TimedGame::HoldTimer(self(), &EndGameManager::endGame);
}

void EndGameManager::Start() {
  endGame = false;
  currentCounterValue = counterValue;
  timerSeconds = 1.0f;
}

void EndGameManager::Update() {
  if (currentCounterValue <= 0) return;
  timerSeconds -= engine::Time::delta();
  if (timerSeconds <= 0.0f) {
    DecreaseCounterValue();
    timerSeconds = 1.0f;
  }
}

// The memory game ends the moment its countdown reads 0:0, after the countdown's tick of this
// frame: counting whole seconds of its own, the timer would leave a second and a half more in
// which new pairs still pay while the clock says the time is up.
void EndGameManager::LateUpdate() {
  const FillImageTimer* countdown = FillImageTimer::instance.get();
  if (!TimedGame::Score() || endGame || currentCounterValue <= 0 || !countdown ||
      countdown->minutes != 0 || countdown->sec != 0) {
    return;
  }
  currentCounterValue = 1;
  DecreaseCounterValue();
}

void EndGameManager::DecreaseCounterValue() {
  currentCounterValue -= 1;
  if (currentCounterValue != 0) return;
  endGame = true;
  if (auto* panel = theDeathScreen.get()) panel->SetActive(true);
  if (const auto score = TimedGame::Score()) {
    if (auto* line = pointsText.get()) line->text = Result(*score);
  }
  if (auto* scores = ScoreManager::instance.get()) {
    engine::Log::Info(std::to_string(scores->score));
    if (auto* line = matchScore.get()) line->text = Result(scores->score);
  }
  currentCounterValue = 0;
}

void EndGameManager::RestartGame() {
  if (auto* panel = theDeathScreen.get()) panel->SetActive(false);
  endGame = false;
  if (auto* board = Board::instance.get()) board->RestartDots();
  currentCounterValue = counterValue;
  timerSeconds = 1.0f;
  if (auto* scores = ScoreManager::instance.get()) scores->score = 0;
  if (auto* countdown = FillImageTimer::instance.get()) countdown->sec = kCountdownRestartSeconds;
}

// The reload makes a new pet that loads itself from the store, so the coins of the visit that
// just ended are saved first, or they would be lost.
void EndGameManager::RestartMemoryGame() {
  if (PetController* pet = PetController::instance.get()) pet->SavePet();
  engine::LoadScene(engine::ActiveScene().buildIndex);
}
