#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Text.h"

// The card that greets a player back after an hour or more away: how long, each need before
// and after the time away, a poop made meanwhile, and an illness with the days left to heal
// it. Filled and shown at the end of the room's first frame, once the pet has caught up and
// looked at its needs; the card's own button calls Close.
class AwayCard : public engine::Behaviour<AwayCard> {
 public:
  static constexpr double kMinimumHours = 1.0;
  // "45 min", "5 h 20 min", "2 d 3 h".
  static std::string Span(double hours);

  void Start() override;
  void LateUpdate() override;
  void Close();

  // The card (a panel over a shade that takes the screen's taps) and its lines: the time
  // away, the needs, and what happened. Set by the scene.
  engine::Handle<engine::SceneObject> card;
  engine::Handle<engine::Text> awayText, needsText, newsText;

 private:
  bool shownOnce_ = false;
};
