/*
 * Runs the memory board from one deal to the next. Start collects the card buttons, deals two of
 * each face and shuffles them; from then on taps enter through PickACard, and the second one
 * starts CheckIfCardsMatch, which settles the try over several waits. The two guess flags act as a
 * lock: PickACard sets them and the routine clears them at its end, so one try is checked at a
 * time. A place number must mean the same card in `btns` and `gameCards` throughout.
 */
#include "memory/GameController.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <string>
#include <utility>

#include "kit/PlaySound.h"
#include "kit/SceneSounds.h"
#include "kit/TimedGame.h"
#include "pet/FloatingNote.h"
#include "pet/PetController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "platform/view/EventSystem.h"

namespace {

constexpr const char* kCardTag = "PuzzleButton";

}  // namespace

void GameController::Awake() {
  instance = self();
  TimedGame::HoldScore(self(), &GameController::memoryGameScore);
}

// The order matters: AddGameCards sizes the deal by `btns`, and `gameGuesses` counts what was
// dealt. Sixteen buttons and at least eight faces give 16 entries and 8 pairs.
void GameController::Start() {
  GetButtons();
  AddListeners();
  AddGameCards();
  Shuffle(gameCards);
  memoryGameScore = 0;
  gameGuesses = static_cast<int>(gameCards.size()) / 2;
  if (engine::Prefs::HasKey(kHighscoreKey)) highscore = engine::Prefs::GetInt(kHighscoreKey);
  ShowHighscore();
  ShowScore();
}

void GameController::Update() {
  if (auto* pet = PetController::instance.get()) pet->Play();
}

// Appends, so a caller that collects again must empty `btns` first. Each button is stored before
// ShowBack, which looks it up by place.
void GameController::GetButtons() {
  for (engine::SceneObject* card : engine::FindAllWithTag(kCardTag)) {
    btns.push_back(engine::HandleTo(card->GetComponent<engine::Button>()));
    ShowBack(static_cast<int>(btns.size()) - 1);
  }
}

void GameController::AddListeners() {
  for (const auto& button : btns) {
    if (!button) continue;
    // The handle is looked up on each click, so a click that outlives the controller does nothing.
    button->onClick.AddListener([game = self()] {
      if (auto* controller = game.get()) controller->PickACard();
    });
  }
}

void GameController::AddGameCards() {
  assert(cards.size() >= btns.size() / 2 &&
         "GameController: give cards one face per pair of card buttons");
  // Short of faces, the cards left without one stay out of play rather than read past the set.
  const size_t faces = std::min(btns.size() / 2, cards.size());
  // Face i lands at places i and i + faces until the shuffle. With 17 buttons, 8 faces are dealt
  // twice and place 16 gets none.
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < faces; ++i) gameCards.push_back(cards[i]);
  }
}

void GameController::Shuffle(std::vector<engine::Sprite>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    const int r = engine::Random::Range(i, count);
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(r)]);
  }
}

void GameController::PickACard() {
  if (TimedGame::TimeIsUp()) return;
  if (firstGuess && secondGuess) return;
  const int place = SelectedPlace();
  if (place < 0) return;

  PlaySound(MemorySounds::kCardTurned);
  if (!firstGuess) {
    firstGuess = true;
    firstGuessIndex = place;
    firstGuessCard = gameCards[static_cast<size_t>(place)].name;
  } else {
    secondGuess = true;
    secondGuessIndex = place;
    secondGuessCard = gameCards[static_cast<size_t>(place)].name;
  }
  ShowFace(place);
  if (secondGuess) StartRoutine(CheckIfCardsMatch());
}

engine::Routine GameController::CheckIfCardsMatch() {
  co_await engine::Wait(kShowBothSeconds);
  // Tapping one card twice gives equal names at one place; the index test makes that a miss.
  if (firstGuessCard == secondGuessCard && firstGuessIndex != secondGuessIndex) {
    PlaySound(MemorySounds::kPairFound);
    co_await engine::Wait(kPairSoundSeconds);
    // Found cards are disabled and made transparent, not destroyed, so their places stay valid and
    // the next deal can bring them back.
    for (int place : {firstGuessIndex, secondGuessIndex}) {
      if (auto* button = ButtonAt(place)) button->interactable = false;
      if (auto* image = ImageAt(place)) image->color = engine::Color::kClear;
    }
    memoryGameScore += kPairPoints;
    if (auto* pet = PetController::instance.get()) pet->AddMoney(kPairCoins);
    ShowScore();
    if (memoryGameScore > highscore) {
      highscore = memoryGameScore;
      engine::Prefs::SetInt(kHighscoreKey, highscore);
    }
    ShowHighscore();
    // Runs before the settle wait, so taps are still ignored while a new board is dealt.
    CheckIfGameIsFinished();
  } else {
    co_await engine::Wait(kMissShowSeconds);
    ShowBack(firstGuessIndex);
    ShowBack(secondGuessIndex);
  }
  co_await engine::Wait(kSettleSeconds);
  firstGuess = false;
  secondGuess = false;
}

// After the last pair, GetButtons puts the backs on before the images become visible again. The
// listeners are not added a second time, since the buttons keep theirs and one tap would then
// count twice.
void GameController::CheckIfGameIsFinished() {
  ++countCorrectGuesses;
  if (countCorrectGuesses != gameGuesses) return;
  engine::Log::Info("Fim do jogo.");
  FloatingNote::Gave("Board cleared!", "\xF0\x9F\x8E\x89");
  btns.clear();
  GetButtons();
  for (size_t place = 0; place < btns.size(); ++place) {
    if (auto* button = ButtonAt(static_cast<int>(place))) button->interactable = true;
    if (auto* image = ImageAt(static_cast<int>(place))) image->color = engine::Color::kWhite;
  }
  Shuffle(gameCards);
  countCorrectGuesses = 0;
  gameGuesses = static_cast<int>(gameCards.size()) / 2;
}

int GameController::SelectedPlace() const {
  const engine::SceneObject* tapped = engine::EventSystem::currentSelected().get();
  if (!tapped) return -1;
  const std::string& name = tapped->name;
  int place = -1;
  // The whole name must be a number: "12" gives 12, while "12a" or an empty name gives -1.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), place);
  if (error != std::errc() || end != name.data() + name.size()) return -1;
  // A card without a dealt face (an odd card out) or beyond the collected ones is not in play.
  if (place < 0 || place >= static_cast<int>(gameCards.size()) ||
      place >= static_cast<int>(btns.size())) {
    return -1;
  }
  return place;
}

engine::Button* GameController::ButtonAt(int place) const {
  if (place < 0 || place >= static_cast<int>(btns.size())) return nullptr;
  return btns[static_cast<size_t>(place)].get();
}

engine::Image* GameController::ImageAt(int place) const {
  const engine::Button* button = ButtonAt(place);
  return button ? button->GetComponent<engine::Image>() : nullptr;
}

// Reads `gameCards` without a range check, so the place must come from SelectedPlace.
void GameController::ShowFace(int place) {
  if (auto* image = ImageAt(place)) image->sprite = gameCards[static_cast<size_t>(place)];
}

void GameController::ShowBack(int place) {
  if (auto* image = ImageAt(place)) image->sprite = bgImage;
}

void GameController::ShowScore() {
  if (auto* label = memogryGameScoreText.get())
    label->text = "Score: " + std::to_string(memoryGameScore);
}

void GameController::ShowHighscore() {
  if (auto* label = highscoreText.get()) label->text = "Best Score: " + std::to_string(highscore);
}
