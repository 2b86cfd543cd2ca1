#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/SpriteRenderer.h"

// Shows one of the scene's hidden backgrounds, drawn anew at every scene start.
class ChooseBackground : public engine::Behaviour<ChooseBackground> {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> backgrounds;

  void Start() override;
};
