#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/Text.h"

// A mini-game's best score on its card in the selection: `line` reads `lead` followed by
// "Best " and the stored best under `key` (0 before the first game).
class BestScoreLine : public engine::Behaviour<BestScoreLine> {
 public:
  engine::Handle<engine::Text> line;
  std::string lead;
  std::string key;

  void Start() override;
};
