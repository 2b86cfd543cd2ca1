/*
 * Activates one randomly drawn background at start; an empty list returns early, as it has no
 * index to draw.
 */
#include "pet/ChooseBackground.h"

#include "platform/core/Random.h"

void ChooseBackground::Start() {
  if (backgrounds.empty()) return;
  const int drawn = engine::Random::Range(0, static_cast<int>(backgrounds.size()));
  if (engine::SpriteRenderer* background = backgrounds[drawn].get()) {
    background->gameObject().SetActive(true);
  }
}
