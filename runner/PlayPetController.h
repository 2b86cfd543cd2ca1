#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/view/Text.h"

// The runner pet: runs right on its own, ever faster, and jumps while the pointer is held.
// Needs a Rigidbody2D and a collider on its own object; its object is tagged "Player" so the
// coins know it.
//
// Per frame, while shown (Update):
//   play with the pet -> ground test -> speed-up at a milestone (at most one per frame) ->
//   run -> jump start (pressed on ground: jump sound at a random pitch) -> jump hold (held and
//   hold time left) -> release ends the hold -> ground refills the hold -> best score
//
// The hold time is refilled only on ground, so a pet that ran off an edge without jumping
// still rises (silently) while the pointer is held. A touch of anything tagged "killbox", by
// collision or by a trigger, ends the run: the game manager hides the pet and shows the end
// panel, and the speed and milestones go back to their starting values.
class PlayPetController : public engine::Behaviour<PlayPetController> {
 public:
  // Where the best run of all is kept.
  static constexpr const char* kHighScoreKey = "HighScoreRun";
  static inline engine::Handle<PlayPetController> instance;

  // World units per second; the scene value is the starting speed.
  float moveSpeed = 0.0f;
  float moveSpeedStore = 0.0f;
  // Applied to the speed and to the milestone spacing at each milestone (> 1 speeds up).
  float speedMultiplier = 1.0f;
  // World units between two milestones; the scene value is the first spacing.
  float speedIncreaseMilestone = 0.0f;
  float speedIncreaseMilestoneStore = 0.0f;
  // The x the pet must pass for the next speed-up, world units.
  float speedMilestoneCount = 0.0f;
  float speedMilestoneCountStore = 0.0f;

  // Upward speed of a jump, world units per second.
  float jumpForce = 0.0f;
  // Longest time a held pointer keeps a jump rising, seconds.
  float jumpTime = 0.0f;
  float jumpTimeCounter = 0.0f;

  engine::Handle<engine::Rigidbody2D> theRB;
  bool onGround = false;
  // Layer mask of what counts as ground.
  uint32_t ground = 0;
  // Where ground is tested: a child at the pet's feet.
  engine::Handle<engine::SceneObject> groundCheck;
  // World units.
  float groundCheckRadius = 0.0f;

  engine::Handle<engine::Text> totalPointsText;
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> highscoreText;
  int score = 0;
  // The scene value is the starting best; "HighScoreRun" replaces it when stored.
  int highscore = 0;

  // Shows "Score: " and the score; the coins call it after adding to `score`.
  void ShowScore();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(engine::Collider& other) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void SpeedUpAtMilestone();
  void Jump(engine::Rigidbody2D& body);
  void KeepBestScore();
  void ShowHighscore();
  void Touched(const engine::Collider& other);
  void EndRun();
};
