#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

class DotController;

// Shows a hint after `hintDelay` idle seconds: a copy of `hintParticle` on a random piece that
// a swap to the right or upwards would put into a line (so always the left or lower piece of
// the pair). A press on any piece, or the end of a refill routine, removes it and starts the
// wait over. It looks neither at the board's state nor at the game timer: hints also come
// during a cascade and after the game has ended. With no move on the board it tries again
// every `hintDelay` seconds.
class HintManager : public engine::Behaviour<HintManager> {
 public:
  static inline engine::Handle<HintManager> instance;

  // Idle seconds before a hint; set in the scene. 0 or less shows one at once.
  float hintDelay = 3.0f;
  // Seconds left before the next hint; keeps falling below 0 while a hint is shown.
  float hintDelaySeconds = 0.0f;
  // The hint effect's template.
  engine::Handle<engine::SceneObject> hintParticle;
  // The hint now shown; it stays where it was made even if its piece moves.
  engine::Handle<engine::SceneObject> currentHint;

  // Every piece that a swap right or up would put into a line; a piece with both moves is in
  // it twice.
  std::vector<DotController*> FindAllMatches();
  // A uniformly drawn entry of FindAllMatches, or nullptr when there is no move.
  DotController* PickOneRandomly();
  // Shows a hint on a random movable piece, if there is one.
  void MarkHint();
  // Removes the shown hint, if any, and restarts the wait; otherwise does nothing.
  void DestroyHint();

  void Awake() override;
  void Start() override;
  void Update() override;
};
