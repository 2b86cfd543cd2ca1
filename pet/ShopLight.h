#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/PointLight2D.h"

// A shop's light, lit only at night. Once hidden by day it no longer runs, so it stays dark
// until the scene is loaded again. Without a day/night component in the scene it stays as built.
class ShopLight : public engine::Behaviour<ShopLight> {
 public:
  // The light itself, for the scene's look; switching is done by showing or hiding this object.
  engine::Handle<engine::PointLight2D> lamp;

  void Update() override;
};
