/*
 * Makes the memory game's cards and names each with its index, which GameController later parses
 * back into a place.
 */
#include "memory/AddButtons.h"

#include <cassert>
#include <string>

#include "platform/core/Engine.h"

void AddButtons::Awake() {
  assert(btn && puzzleField &&
         "AddButtons: set btn to the card template and puzzleField to the card area");
  for (int i = 0; i < kCardCount; ++i) {
    engine::SceneObject& card = engine::Instantiate(*btn, puzzleField.get(), true);
    card.name = std::to_string(i);
  }
}
