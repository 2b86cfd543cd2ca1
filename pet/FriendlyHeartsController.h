#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/Image.h"
#include "platform/view/Sprite.h"

// Three friendship hearts, counted in half hearts. The count is rebuilt at every scene start:
// the scene's starting value, plus one for each accessory bought (a bowl, a ball, a bed), plus
// what the pet adds for its age in the room.
class FriendlyHeartsController : public engine::Behaviour<FriendlyHeartsController> {
 public:
  static inline engine::Handle<FriendlyHeartsController> instance;

  // The heart slots; the first three are used, and fewer are filled as far as they go.
  std::vector<engine::Handle<engine::Image>> hearts;
  engine::Sprite heart;
  engine::Sprite halfHeart;
  engine::Sprite emptyHeart;

  // Half hearts, 0..6. Starts at the scene's value.
  int heartsNumber = 0;

  // Shows `heartsNumber` in the slots; a count outside 0..6 leaves them as they are.
  void RefreshHearts();

  void Awake() override;
  // Adds the bought accessories, then shows the count.
  void Start() override;
};
