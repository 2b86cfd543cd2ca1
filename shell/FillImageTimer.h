#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/view/Image.h"
#include "platform/view/Text.h"

// The mini-games' countdown: "minutes:sec" as plain numbers (2 minutes 5 seconds reads 2:5) and
// an image that drains from full to empty.
//
// Timeline: Start → Init shows the configured time and adds it up → every 1 s of game time one
// tick: sec down by one; at 0 with minutes left, a minute is borrowed and sec shows 60; the
// text is redrawn; `totalSeconds` goes down by one and the fill follows it.
//
// The ticking never stops: at 0:0 the text stays 0:0, the fill stays empty and `totalSeconds`
// keeps falling below 0. The game's end logic reads `minutes` and `sec` through `instance`, and
// restarts the countdown by setting `sec` to 60 (the text then counts down from 0:59 again,
// while the fill stays empty, since the total is only added up at start).
class FillImageTimer : public engine::Behaviour<FillImageTimer> {
 public:
  // The countdown of the current scene; empty in scenes without one.
  static inline engine::Handle<FillImageTimer> instance;

  // The image that drains, from fill 1 down to 0. Set by the scene.
  engine::Handle<engine::Image> loading;
  // Shows the time left. Set by the scene.
  engine::Handle<engine::Text> timeText;
  // Whole minutes left; the scene sets the starting value.
  int minutes = 0;
  // Seconds within the minute, from 60 down to 0; the scene sets the starting value.
  int sec = 0;
  // Seconds left in all, drives the fill. Normally 0 in the scene: Init adds minutes and sec.
  int totalSeconds = 0;

  void Awake() override;
  void Start() override;

  // Shows the starting time, adds up the totals and starts the ticking.
  void Init();
  // One tick per second of game time, for as long as the scene lives.
  engine::Routine second();
  // Counts `totalSeconds` down by one and sets the fill to what is left of the total.
  void fillLoading();

 private:
  void ShowTime();

  // `totalSeconds` right after Init; the fill's divisor.
  int TOTAL_SECONDS = 0;
};
