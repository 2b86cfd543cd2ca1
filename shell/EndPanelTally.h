#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Text.h"

// What a finished mini-game gave, told apart on its end panel: "Score N" (the points of the
// result line, without its "$") and "+M coins" (the coins the pet earned since the game
// began, which differ from the points when a cascade raised the score). A game begins when
// the scene starts and again whenever the panel is hidden (a restart in place). Lives on an
// object that stays shown while the panel comes and goes.
class EndPanelTally : public engine::Behaviour<EndPanelTally> {
 public:
  // The end panel and its result line "N$". Set by the scene.
  engine::Handle<engine::SceneObject> panel;
  engine::Handle<engine::Text> resultLine;
  // The two lines filled while the panel is shown. Set by the scene.
  engine::Handle<engine::Text> scoreLine;
  engine::Handle<engine::Text> coinsLine;

  void Update() override;

 private:
  // The pet's coins when the current game began; known from the first frame on.
  int coinsAtStart_ = 0;
  bool started_ = false;
  bool wasShowing_ = false;
};
