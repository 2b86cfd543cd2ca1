#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/Image.h"
#include "platform/view/Sprite.h"

// The face that shows the pet's health word: happy for "Boa", sad for "Ruim". Sits on the
// object of the image it changes. Without a pet in the scene the face stays as it is.
class HealthIconController : public engine::Behaviour<HealthIconController> {
 public:
  engine::Sprite happyFace;
  // Kept for the scene's look; no health word shows it.
  engine::Sprite normalFace;
  engine::Sprite sadFace;

  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::Image> theImg;
};
