/*
 * Polls the end panel each frame, takes the pet's money as a baseline when a game begins, and
 * rewrites the two result lines while the panel shows.
 */
#include "shell/EndPanelTally.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "pet/PetController.h"

namespace {

void SetText(engine::Text* label, const std::string& text) {
  if (label && label->text != text) label->text = text;
}

}  // namespace

void EndPanelTally::Update() {
  const PetController* pet = PetController::instance.get();
  if (!pet) return;
  const engine::SceneObject* shown = panel.get();
  const bool showing = shown && shown->activeInHierarchy();
  // The first frame, or the first without the panel after it was shown: a game begins.
  if (!started_ || (wasShowing_ && !showing)) {
    coinsAtStart_ = pet->money;
    started_ = true;
  }
  // Stored before the early return, so the frame after the panel hides no longer counts as a new
  // game and the baseline stays put.
  wasShowing_ = showing;
  if (!showing) return;
  std::string_view points = resultLine ? std::string_view(resultLine.get()->text) : "";
  // A result line of "30$" gives "Score 30"; the view is shortened, not the label's own text.
  if (!points.empty() && points.back() == '$') points.remove_suffix(1);
  std::string score = "Score ";
  score.append(points);
  SetText(scoreLine.get(), score);
  char coins[32];
  // With 120 coins at the start and 150 now, this reads "+30 coins".
  std::snprintf(coins, sizeof coins, "+%d coins", pet->money - coinsAtStart_);
  SetText(coinsLine.get(), coins);
}
