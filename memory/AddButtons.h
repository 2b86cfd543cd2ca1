#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

// Deals the table: sixteen copies of the card template under the card area, named "0" to "15"
// in the order they are made. They are made when the scene is created, before the game sets
// up, and since the engine finds tagged objects in creation order, the card named i is the
// i-th "PuzzleButton" the game collects. The card area arranges them (a grid layout); each
// copy keeps the template's own local placement.
class AddButtons : public engine::Behaviour<AddButtons> {
 public:
  static constexpr int kCardCount = 16;

  // The card area, parent of the cards. Set in the scene.
  engine::Handle<engine::SceneObject> puzzleField;
  // The card: a button with an image, tagged "PuzzleButton". A template set in the scene.
  engine::Handle<engine::SceneObject> btn;

  void Awake() override;
};
