#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Text.h"

// In the start menu reached after a death: says that the pet has died and that a new one can
// be adopted. Hidden when no pet has died in this run.
class FarewellLine : public engine::Behaviour<FarewellLine> {
 public:
  // The line, and what is shown or hidden with it (the line itself when unset). Set by the
  // scene.
  engine::Handle<engine::Text> line;
  engine::Handle<engine::SceneObject> panel;

  void Start() override;
};
